// The window on a screen of the size and scale the run names: it opens
// with its frame's top-left on the available area, centred wherever it
// fits, and every control can be scrolled into view.
//   NUKLIDOR_SCREEN=<width>x<height> in physical pixels, QT_SCALE_FACTOR=<scale>
#include "window_fixture.h"

#include <QCheckBox>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

#include <cmath>

namespace nuklidor::testing {
namespace {

// "2560x1440" gives 2560 by 1440. A value that does not split into exactly two parts, including an
// unset variable, gives the default invalid QSize, which the first test asserts against.
QSize ScreenTheRunNames() {
    const QStringList size = qEnvironmentVariable("NUKLIDOR_SCREEN").split(u'x');
    if (size.size() != 2)
        return {};
    return {size[0].toInt(), size[1].toInt()};
}

// An unset or non-numeric QT_SCALE_FACTOR counts as 1, meaning no scaling.
double ScaleTheRunNames() {
    bool ok = false;
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? scale : 1.0;
}

// Scrolls the control's top-left as far towards the view's top-left as the
// scroll bars go.
void ScrollTo(QScrollArea& scroller, const QWidget& control) {
    // The position is taken in the scrolled widget's coordinates. QScrollArea scroll values are
    // pixels, so setting the bars to that position puts the control at the view's top-left, unless
    // a bar stops at its maximum. Processing events lets the scroll take effect before any
    // geometry is read.
    const QPoint place = control.mapTo(scroller.widget(), QPoint(0, 0));
    scroller.horizontalScrollBar()->setValue(place.x());
    scroller.verticalScrollBar()->setValue(place.y());
    QApplication::processEvents();
}

class ScreenFitTest : public WindowTest {
protected:
    // The available geometry leaves out space the system reserves. Scroller returns null if the
    // central widget is not a scroll area, so tests assert on it.
    QRect Available() const { return window->screen()->availableGeometry(); }
    QScrollArea* Scroller() const { return qobject_cast<QScrollArea*>(window->centralWidget()); }
};

TEST_F(ScreenFitTest, TheScreenIsTheOneTheRunNames) {
    const QSize physical = ScreenTheRunNames();
    ASSERT_TRUE(physical.isValid()) << "NUKLIDOR_SCREEN is not set";
    const double scale = ScaleTheRunNames();
    const QSize logical = window->screen()->geometry().size();
    // For example, a 2560 by 1440 screen at scale 1.25 must appear as 2048 by 1152 logical pixels,
    // within one pixel for rounding.
    EXPECT_NEAR(logical.width(), physical.width() / scale, 1.0);
    EXPECT_NEAR(logical.height(), physical.height() / scale, 1.0);
}

TEST_F(ScreenFitTest, TheFrameOpensOnTheAvailableAreaCentredWhereItFits) {
    const QRect area = Available();
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(area.contains(frame.topLeft()))
        << "frame at " << frame.x() << "," << frame.y() << " outside " << area.x() << ","
        << area.y() << " " << area.width() << "x" << area.height();
    EXPECT_TRUE(area.contains(frame)) << "frame " << frame.width() << "x" << frame.height()
                                      << " larger than " << area.width() << "x" << area.height();
    // The layout's own size: the client area, the bars around it.
    const QSize layout(1297, window->menuBar()->height() + 609 + 19);
    // frameExtra is what the window manager's decoration adds around the client window, measured
    // rather than assumed.
    const QSize frameExtra = frame.size() - window->size();
    // Where layout plus decoration fits, the centres may differ by at most one pixel, which allows
    // for halving an odd size. Otherwise the frame is pinned to the area's left or top edge.
    if (layout.width() + frameExtra.width() <= area.width())
        EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1) << "centred across";
    else
        EXPECT_EQ(frame.left(), area.left()) << "at the area's left";
    if (layout.height() + frameExtra.height() <= area.height())
        EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1) << "centred down";
    else
        EXPECT_EQ(frame.top(), area.top()) << "at the area's top";
}

TEST_F(ScreenFitTest, ScrollBarsShowOnlyWhenTheWindowIsSmallerThanItsLayout) {
    QScrollArea* scroller = Scroller();
    ASSERT_NE(scroller, nullptr);
    // Pending layout events run first, so the viewport and client sizes are settled.
    QApplication::processEvents();
    const QSize viewport = scroller->viewport()->size();
    const QSize client = scroller->widget()->size();
    EXPECT_EQ(client, QSize(1297, 609)) << "the groups keep their fixed client area";
    // Each bar must show exactly when the viewport is smaller than the fixed client area in that
    // direction.
    EXPECT_EQ(scroller->horizontalScrollBar()->isVisible(), viewport.width() < client.width());
    EXPECT_EQ(scroller->verticalScrollBar()->isVisible(), viewport.height() < client.height());
    // A window at least as large as the layout must show neither bar.
    if (window->width() >= 1297 && window->height() >= window->menuBar()->height() + 609 + 19) {
        EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible()) << "the window fits";
        EXPECT_FALSE(scroller->verticalScrollBar()->isVisible()) << "the window fits";
    }
}

TEST_F(ScreenFitTest, EveryControlCanBeScrolledIntoView) {
    QScrollArea* scroller = Scroller();
    ASSERT_NE(scroller, nullptr);
    const QRect area = Available();
    std::vector<QWidget*> controls;
    // Every bound box is checked, plus the buttons, the check box and the print area.
    for (const BoxBinding& row : kBoxBindings)
        controls.push_back(Box(row.box));
    for (QWidget* other : std::initializer_list<QWidget*>{
             window->BtnCalcE, window->BtnCalcPMassE, window->BtnCalcNMassE, window->BtnCalcEMassE,
             window->BtnCalcEdE, window->BtnSample, window->BtnEJ2Eev, window->BtnEeV2EJ,
             window->BtnPrint, window->BtnGetResult, window->BtnClear, window->ChkAutoClear,
             window->Memo})
        controls.push_back(other);
    for (QWidget* control : controls) {
        ScrollTo(*scroller, *control);
        const QRect inViewport(control->mapTo(scroller->viewport(), QPoint(0, 0)), control->size());
        const QRect seen = scroller->viewport()->rect();
        // A control taller or wider than the view shows its top-left part.
        const QRect needed(inViewport.topLeft(), inViewport.size().boundedTo(seen.size()));
        EXPECT_TRUE(seen.contains(needed)) << control->objectName().toStdString();
        // Global coordinates also catch a viewport that itself reaches beyond the available area.
        const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), needed.size());
        EXPECT_TRUE(area.contains(onScreen))
            << control->objectName().toStdString() << " is off the screen";
    }
}

} // namespace
} // namespace nuklidor::testing
