/*
 * Exposes the painted nuclide chart to screen readers as a list with a single child, which stands
 * for the cell under the cursor. A factory, installed at most once, wraps each NuclideChartView in
 * NuclideChartAccessible. That interface registers one CursorCellAccessible and answers every
 * child query with it. The cell reads the cursor nuclide, the language, the choice and the focus
 * from the view through a guarded pointer each time it is asked, so it holds no state of its own
 * to update. NotifyChartCursorMoved only prompts the reader to fetch the focus and the name again.
 */
#include "nuclide_chart_accessible.h"

#include "chart_painting.h"
#include "nuclide_chart_text.h"
#include "nuclide_chart_view.h"
#include "utf8_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

namespace nuklidor {

namespace {

// Converts the cursor's cell rectangle from view coordinates to the screen coordinates that
// accessibility rects use. The rectangle is empty when there is no cursor.
QRect CursorRect(const NuclideChartView& view) {
    const int nuclide = view.CursorNuclide();
    if (nuclide < 0)
        return {};
    const QRect r = ToQRect(view.Geometry().CellRect(view.Grid().CellOf(nuclide)));
    return QRect(view.mapToGlobal(r.topLeft()), r.size());
}

// The cell under the cursor: always the same object, renamed as the
// cursor moves, so a reader follows one focused item.
class CursorCellAccessible : public QAccessibleInterface {
public:
    explicit CursorCellAccessible(NuclideChartView* view) : view_(view) {}

    // QPointer becomes null when the view is deleted, which makes the interface invalid instead of
    // dangling.
    bool isValid() const override { return !view_.isNull(); }
    // No QObject backs the cell; it exists only as this interface.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // Only the Name is given, and only while the view exists and has a cursor; every other text is
    // empty.
    QString text(QAccessible::Text kind) const override {
        if (!view_ || kind != QAccessible::Name || view_->CursorNuclide() < 0)
            return {};
        const auto& entry =
            view_->Grid().Nuclides()[static_cast<std::size_t>(view_->CursorNuclide())];
        // Read aloud, not drawn: the Chinese name stays whatever the font.
        return FromUtf8Exactly(ChartCellAccessibleName(entry, view_->IsChinese()));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return view_ ? CursorRect(*view_) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    // Selected means the cursor is on the chosen nuclide. Focused follows the view's own focus.
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        state.focused = view_ && view_->hasFocus();
        state.selected = view_ && view_->Chosen() >= 0 && view_->Chosen() == view_->CursorNuclide();
        state.invisible = !view_ || !view_->isVisible();
        return state;
    }

private:
    QPointer<NuclideChartView> view_;
};

class NuclideChartAccessible : public QAccessibleWidget {
public:
    // The cell is registered with QAccessible, and the id is kept so that the same object is
    // returned every time. The destructor deletes it through that id.
    explicit NuclideChartAccessible(NuclideChartView* view)
        : QAccessibleWidget(view, QAccessible::List),
          cellId_(QAccessible::registerAccessibleInterface(new CursorCellAccessible(view))) {}
    ~NuclideChartAccessible() override { QAccessible::deleteAccessibleInterface(cellId_); }

    // Exactly one child, at index 0.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override { return index == 0 ? Cell() : nullptr; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child == Cell() ? 0 : -1;
    }
    QAccessibleInterface* focusChild() const override {
        return widget()->hasFocus() ? Cell() : nullptr;
    }
    // Hit-testing uses the cell's screen rectangle, so any point outside the cursor's cell finds
    // nothing.
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* cell = Cell();
        return cell != nullptr && cell->rect().contains(x, y) ? cell : nullptr;
    }

private:
    QAccessibleInterface* Cell() const { return QAccessible::accessibleInterface(cellId_); }

    QAccessible::Id cellId_;
};

// Qt calls this for objects that need an interface. Returning null for any other class leaves
// those objects to other factories.
QAccessibleInterface* ChartAccessibilityFactory(const QString&, QObject* object) {
    if (auto* view = qobject_cast<NuclideChartView*>(object))
        return new NuclideChartAccessible(view);
    return nullptr;
}

} // namespace

// The static's initializer runs only once, so repeated calls never install the factory twice.
void InstallNuclideChartAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&ChartAccessibilityFactory);
        return true;
    }();
    (void)installed;
}

// Does nothing unless accessibility is active and the chart has focus. It sends Focus and then
// NameChanged, both for child 0, so the reader moves to the cell and reads its new name.
void NotifyChartCursorMoved(QWidget* chart) {
    if (!QAccessible::isActive() || !chart->hasFocus())
        return;
    QAccessibleEvent focus(chart, QAccessible::Focus);
    focus.setChild(0);
    QAccessible::updateAccessibility(&focus);
    QAccessibleEvent name(chart, QAccessible::NameChanged);
    name.setChild(0);
    QAccessible::updateAccessibility(&name);
}

} // namespace nuklidor
