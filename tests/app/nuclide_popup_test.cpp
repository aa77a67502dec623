// What the name box's list of nuclides draws: rows of legible text, each
// wide enough for its entry. On the offscreen platform the list's own
// rendering is read; on a display, what the screen shows where the list is.
#include "nuclide_elements.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>

namespace nuklidor::testing {
namespace {

class NuclidePopupTest : public WindowTest {
protected:
    void TypeName(const QString& text) {
        LabelledBox* box = Box(BoxId::Name);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    QAbstractItemView* Popup() const {
        return window->NameCompleter() != nullptr ? window->NameCompleter()->popup() : nullptr;
    }
    static bool OnScreen() { return QGuiApplication::platformName() != QLatin1String("offscreen"); }

    // The list as the user sees it: the screen's pixels under the list on a
    // display (one image of the whole screen, cut to the list; reading the
    // window beneath the list instead gives black where the list covers it),
    // the list's own rendering offscreen.
    QImage Seen() const {
        QAbstractItemView* popup = Popup();
        if (!OnScreen())
            return popup->grab().toImage();
        const QPoint origin = popup->mapToGlobal(QPoint(0, 0));
        return popup->screen()
            ->grabWindow(0, origin.x(), origin.y(), popup->width(), popup->height())
            .toImage();
    }
};

// Pixels of `image` in `area` that differ clearly from `background`.
int PixelsOtherThan(const QImage& image, const QRect& area, QRgb background) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (std::abs(qGray(pixel) - qGray(background)) > 60)
                ++count;
        }
    return count;
}

TEST_F(NuclidePopupTest, TheListDrawsLegibleRowsOnALightBackground) {
    TypeName(QStringLiteral("fe"));
    QAbstractItemView* popup = Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));

    // The screen shows the list once the window system has drawn it.
    QImage seen;
    const QModelIndex first = popup->model()->index(0, 0);
    const QRect firstRow = popup->visualRect(first).translated(popup->viewport()->pos());
    // The background the window's boxes have, as the list should.
    const QRgb background = Box(BoxId::Name)->palette().color(QPalette::Base).rgb();
    const auto firstRowLegible = [&] {
        seen = Seen();
        const int strokes = PixelsOtherThan(seen, firstRow, background);
        return strokes > 20 && strokes < firstRow.width() * firstRow.height() / 2;
    };
    // Polled, as the window system draws in its own time (QTRY_ macros
    // report to Qt's test log, not here).
    bool legible = firstRowLegible();
    for (int attempt = 0; !legible && attempt < 200; ++attempt) {
        QTest::qWait(50);
        legible = firstRowLegible();
    }
    ASSERT_TRUE(legible) << "the first row shows no text on a light background";
    ASSERT_EQ(seen.size(), popup->size() * seen.devicePixelRatio());

    // A light background: most of the list is the palette's base colour,
    // never one dark colour throughout.
    const QRect whole = seen.rect();
    EXPECT_LT(PixelsOtherThan(seen, whole, background), whole.width() * whole.height() / 2);
    EXPECT_GT(qGray(background), 160);

    // Every visible row has the strokes of its text, the ten visible ones
    // included ("铁-45 Fe-45 #" ...).
    const int shown = std::min(popup->model()->rowCount(), 10);
    ASSERT_GE(shown, 10) << "iron has more than ten isotopes";
    for (int row = 0; row < shown; ++row) {
        const QRect area =
            popup->visualRect(popup->model()->index(row, 0)).translated(popup->viewport()->pos());
        EXPECT_GT(PixelsOtherThan(seen, area, background), 20)
            << "row " << row << ": "
            << popup->model()->index(row, 0).data().toString().toStdString();
    }
}

// The neutron's row leads with its Chinese name, 中子, and the list draws
// those two characters (not empty boxes): the ink where they stand is about
// that of the two characters drawn alone in the list's font.
TEST_F(NuclidePopupTest, TheNeutronsChineseNameIsDrawn) {
    TypeName(QStringLiteral("neutron"));
    QAbstractItemView* popup = Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    const QModelIndex first = popup->model()->index(0, 0);
    ASSERT_EQ(first.data().toString(), QStringLiteral("中子-1 n-1"));
    const QString name = QStringLiteral("中子");
    ASSERT_TRUE(QFontMetrics(popup->font()).inFontUcs4(U'中'));
    ASSERT_TRUE(QFontMetrics(popup->font()).inFontUcs4(U'子'));

    const QRgb background = Box(BoxId::Name)->palette().color(QPalette::Base).rgb();
    const QRect row = popup->visualRect(first).translated(popup->viewport()->pos());
    // The item's text margin, a few pixels, before the name.
    const QFontMetrics metrics(popup->font());
    const QRect nameArea(row.left(), row.top(), metrics.horizontalAdvance(name) + 6, row.height());
    QImage alone(nameArea.size(), QImage::Format_RGB32);
    alone.fill(background);
    {
        QPainter painter(&alone);
        painter.setFont(popup->font());
        painter.setPen(Qt::black);
        painter.drawText(alone.rect().adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, name);
    }
    const int expected = PixelsOtherThan(alone, alone.rect(), background);
    ASSERT_GT(expected, 40);
    int ink = 0;
    for (int attempt = 0; attempt < 200; ++attempt) {
        ink = PixelsOtherThan(Seen(), nameArea, background);
        if (ink > expected / 2)
            break;
        QTest::qWait(50);
    }
    EXPECT_GT(ink, expected / 2);
    EXPECT_LT(ink, expected * 2);
}

// An isomer's row carries its note, and the list is wide enough for it.
TEST_F(NuclidePopupTest, AnIsomersNoteFitsTheList) {
    TypeName(QStringLiteral("Am-242m"));
    QAbstractItemView* popup = Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    const QString text = popup->model()->index(0, 0).data().toString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("镅-242 Am-242 — "))) << text.toStdString();
    EXPECT_LE(QFontMetrics(popup->font()).horizontalAdvance(text) + 8, popup->viewport()->width())
        << text.toStdString();
}

// The box is narrower than many entries; the list must still show each
// whole, beside its scroll bar.
TEST_F(NuclidePopupTest, EveryElementsEntriesFitTheListsWidth) {
    for (std::size_t z = 1; z < kElementCount; ++z) {
        const QString symbol = QString::fromUtf8(
            kElements[z].symbol.data(), static_cast<qsizetype>(kElements[z].symbol.size()));
        SCOPED_TRACE(symbol.toStdString());
        TypeName(symbol);
        QAbstractItemView* popup = Popup();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->isVisible());
        const QFontMetrics metrics(popup->font());
        for (int row = 0; row < popup->model()->rowCount(); ++row) {
            const QModelIndex index = popup->model()->index(row, 0);
            const QString text = index.data().toString();
            // The item's text margins are a few pixels on each side.
            EXPECT_LE(metrics.horizontalAdvance(text) + 8, popup->viewport()->width())
                << text.toStdString() << " in " << popup->viewport()->width() << " px";
        }
        popup->hide();
    }
}

} // namespace
} // namespace nuklidor::testing
