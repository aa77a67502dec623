// The chart of nuclides and the binding-energy curve in the real window.
#include "binding_curve_view.h"
#include "chart_painting.h"
#include "modal_capture.h"
#include "nuclide_chart_colours.h"
#include "nuclide_chart_text.h"
#include "nuclide_chart_view.h"
#include "nuclide_chart_window.h"
#include "nuclide_text.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QXmlStreamReader>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace nuklidor::testing {
namespace {

// Searches linearly by the Latin entry text. On a miss it records a failure but returns 0, so the
// test goes on with the first nuclide instead of indexing with -1.
int IndexOf(const std::string& name) {
    for (std::size_t i = 0; i < Nuclides().size(); ++i)
        if (NuclideEntryText(Nuclides()[i], false) == name)
            return static_cast<int>(i);
    ADD_FAILURE() << "no " << name;
    return 0;
}

std::string NameOf(int nuclide) {
    // A negative index (no cursor) gives "", so the comparison fails readably instead of indexing
    // out of range.
    return nuclide < 0 ? ""
                       : NuclideEntryText(Nuclides()[static_cast<std::size_t>(nuclide)], false);
}

// Every field of the record, the reals as their bits.
std::vector<std::uint64_t> Bits(const TAtomData& r) {
    // Comparing bits makes two NaNs equal and tells -0.0 from 0.0, so the check demands identical
    // doubles.
    std::vector<std::uint64_t> bits;
    for (const double value :
         {r.PNum, r.PerP, r.NNum, r.PerN, r.TotalMass, r.ElecPerMass, r.ElecCount, r.PMass, r.NMass,
          r.EMass, r.ProtonE, r.NE, r.EE, r.TotalE, r.EdE, r.DeltaE, r.EJ, r.EeV})
        bits.push_back(std::bit_cast<std::uint64_t>(value));
    return bits;
}

QColor ColourOf(Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

class ChartWindowTest : public WindowTest {
protected:
    // Opens the chart with F3, as a user does, at a size that gives cells
    // of some ten pixels at fit.
    NuclideChartWindow* OpenChart() {
        // F3 goes to the main window, the menu action's shortcut, rather than a direct call.
        QTest::keyClick(window.get(), Qt::Key_F3);
        NuclideChartWindow* chart = window->ChartWindow();
        if (chart == nullptr)
            return nullptr;
        chart->resize(1900, 1300);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(chart));
        // Lets the resize and layout settle before any cell geometry is read.
        QApplication::processEvents();
        return chart;
    }
    NuclideChartView* View() const { return window->ChartWindow()->Chart(); }
    QPoint CentreOf(int nuclide) const {
        // Integer midpoint of the cell's rectangle: left 100 and right 110 give x 105.
        const PixelRect r = View()->Geometry().CellRect(View()->Grid().CellOf(nuclide));
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void ClickCell(int nuclide) const {
        QTest::mouseClick(View(), Qt::LeftButton, {}, CentreOf(nuclide));
    }
    QColor PixelAt(int nuclide) const {
        // Samples the rendered view, so each call grabs a fresh image of the current state.
        return View()->grab().toImage().pixelColor(CentreOf(nuclide));
    }
    // Types into the name box and clicks the nuclide's row in its list.
    void ChooseInNameBox(const QString& typed, int nuclide) {
        LabelledBox* box = Box(BoxId::Name);
        box->setFocus();
        // Selects everything first, so the typed text replaces what the box held.
        box->selectAll();
        QTest::keyClicks(box, typed);
        QAbstractItemView* popup = window->NameCompleter()->popup();
        ASSERT_TRUE(popup->isVisible()) << typed.toStdString();
        for (int i = 0; i < popup->model()->rowCount(); ++i) {
            const QModelIndex index = popup->model()->index(i, 0);
            // Rows carry the nuclide's index in Qt::UserRole, so the row is matched by index, not
            // by its displayed text.
            if (index.data(Qt::UserRole).toInt() == nuclide) {
                QTest::mouseClick(popup->viewport(), Qt::LeftButton, {},
                                  popup->visualRect(index).center());
                return;
            }
        }
        // FAIL and ASSERT in this helper return only from the helper; the calling test carries on.
        FAIL() << "no row for " << typed.toStdString();
    }
};

TEST_F(ChartWindowTest, NothingIsBuiltUntilTheChartIsOpenedAndThenOnlyOnce) {
    EXPECT_EQ(window->ChartWindow(), nullptr);
    EXPECT_EQ(window->MnuNuclideChart->shortcut(), QKeySequence(Qt::Key_F3));
    NuclideChartWindow* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    chart->close();
    window->MnuNuclideChart->trigger();
    // The same pointer shows the menu re-showed the closed window instead of building another.
    EXPECT_EQ(window->ChartWindow(), chart);
    EXPECT_TRUE(chart->isVisible());
}

struct ChoiceCase {
    const char* typed;
    const char* nuclide;
    const char* name; // the record's name; "" where it depends on the fonts
};

constexpr ChoiceCase kChoices[] = {
    {"fe56", "Fe-56", "铁-56 Fe-56"},
    {"u238", "U-238", "铀-238 U-238"},
    {"h2", "H-2", "氢-2 H-2"},
    {"og295", "Og-295", ""}, // "Og-295" where no font draws 鿫
};

TEST_F(ChartWindowTest, AClickOnACellLoadsTheRecordTheNameBoxListLoads) {
    ASSERT_NE(OpenChart(), nullptr);
    for (const ChoiceCase& row : kChoices) {
        const int nuclide = IndexOf(row.nuclide);
        ChooseInNameBox(QString::fromUtf8(row.typed), nuclide);
        const TAtomData fromList = window->Record();
        const QString noticeFromList = window->StatusPanel2->text();
        const QString nameBoxFromList = Shown(BoxId::Name);
        // An empty expected name means only the Latin suffix is checked.
        if (*row.name) {
            ASSERT_EQ(fromList.Name, row.name) << row.nuclide;
        } else {
            ASSERT_TRUE(fromList.Name.ends_with(row.nuclide)) << fromList.Name;
        }

        Click(window->BtnClear);
        // Loads a different record, so the later cell click must really reload the chosen one.
        window->BtnSample->click(); // another record in between
        ASSERT_NE(window->Record().Name, fromList.Name);

        ClickCell(nuclide);
        EXPECT_EQ(window->Record().Name, fromList.Name) << row.nuclide;
        // Every numeric field must match to the bit, not merely the name.
        EXPECT_EQ(Bits(window->Record()), Bits(fromList)) << row.nuclide;
        EXPECT_EQ(Shown(BoxId::Name), nameBoxFromList) << row.nuclide;
        EXPECT_EQ(window->StatusPanel2->text(), noticeFromList) << row.nuclide;
        EXPECT_EQ(View()->Chosen(), nuclide) << row.nuclide;
        EXPECT_EQ(window->ChartWindow()->Curve()->Chosen(), nuclide) << row.nuclide;
    }
}

struct KeyCase {
    const char* what;
    std::vector<Qt::Key> keys;
    const char* cursor;
};

TEST_F(ChartWindowTest, KeysMoveTheCursorAndEnterChooses) {
    ASSERT_NE(OpenChart(), nullptr);
    View()->setFocus();
    // The rows run in order, each starting from the cursor the previous one left.
    const std::vector<KeyCase> moves = {
        {"right from Fe-56", {Qt::Key_Right}, "Fe-57"},
        {"up to ironFiftyNine at the same N", {Qt::Key_Up}, "Co-58"},
        {"page up: rubidium's lightest is nearest", {Qt::Key_PageUp}, "Rb-71"},
        {"end of the row", {Qt::Key_End}, "Rb-104"},
        {"home of the row", {Qt::Key_Home}, "Rb-71"},
        {"end again", {Qt::Key_End}, "Rb-104"},
        {"page down: ironFiftyNine's heaviest is nearest", {Qt::Key_PageDown}, "Co-78"},
        {"page down: chlorine's heaviest is nearest", {Qt::Key_PageDown}, "Cl-52"},
        {"left", {Qt::Key_Left}, "Cl-51"},
    };
    // The first row expects Fe-57 after Right, so SetChosen also places the cursor on Fe-56.
    View()->SetChosen(IndexOf("Fe-56"));
    for (const KeyCase& row : moves) {
        for (const Qt::Key key : row.keys)
            QTest::keyClick(View(), key);
        EXPECT_EQ(NameOf(View()->CursorNuclide()), row.cursor) << row.what;
    }
    // Cl-51 has Z 17 and N 34, the values the proton and neutron boxes must show.
    QTest::keyClick(View(), Qt::Key_Return);
    EXPECT_EQ(window->Record().Name, "氯-51 Cl-51") << "Enter chooses the cell under the cursor";
    EXPECT_EQ(Shown(BoxId::PNum), QStringLiteral("17"));
    EXPECT_EQ(Shown(BoxId::NNum), QStringLiteral("34"));
    EXPECT_EQ(View()->Chosen(), IndexOf("Cl-51"));
}

TEST_F(ChartWindowTest, TypingANameMovesTheCursorThroughTheNameBoxMatching) {
    ASSERT_NE(OpenChart(), nullptr);
    View()->setFocus();
    // The hyphen and digits must be taken as part of the name, not as zoom keys.
    QTest::keyClicks(View(), QStringLiteral("u-238"));
    EXPECT_EQ(NameOf(View()->CursorNuclide()), "U-238");
    EXPECT_EQ(View()->Geometry().CellSize(), View()->Geometry().FitCellSize())
        << "the hyphen and digits belong to the name, not to zoom";
    // The 1.3 s pause makes "pb208" start a new name rather than extend "u-238".
    QTest::qWait(1300); // a pause starts a new name
    QTest::keyClicks(View(), QStringLiteral("pb208"));
    EXPECT_EQ(NameOf(View()->CursorNuclide()), "Pb-208");
    QTest::qWait(1300);
    // An English word, not a symbol, must still find H-2.
    QTest::keyClicks(View(), QStringLiteral("deuterium"));
    EXPECT_EQ(NameOf(View()->CursorNuclide()), "H-2");
    // The record keeps its initial name, because typing changes only the cursor.
    EXPECT_EQ(window->Record().Name, "未命名原子") << "typing only moves the cursor";
}

TEST_F(ChartWindowTest, TheZoomFollowsCtrlWheelAndKeysAboutThePointer) {
    ASSERT_NE(OpenChart(), nullptr);
    const int iron = IndexOf("Fe-56");
    const QPoint at = CentreOf(iron);
    const double fitted = View()->Geometry().CellSize();
    // An angle delta of 360 is three notches of 120. At 1.25 per notch that gives fitted ×
    // 1.953125.
    QWheelEvent wheel(at, View()->mapToGlobal(at), QPoint(), QPoint(0, 360), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(View(), &wheel);
    EXPECT_NEAR(View()->Geometry().CellSize(), fitted * 1.25 * 1.25 * 1.25, 1e-9);
    // The zoom is about the pointer, so Fe-56 stays under it.
    EXPECT_EQ(View()->Geometry().NuclideAtPixel(at.x(), at.y()), iron);
    View()->setFocus();
    QTest::keyClick(View(), Qt::Key_Plus);
    // One more step of 1.25: fitted × 2.44140625.
    EXPECT_NEAR(View()->Geometry().CellSize(), fitted * 1.25 * 1.25 * 1.25 * 1.25, 1e-9);
    QTest::keyClick(View(), Qt::Key_0);
    // Compared exactly, since 0 must restore the fitted size itself and not one computed back from
    // it.
    EXPECT_EQ(View()->Geometry().CellSize(), fitted);

    // A pinch on a touchpad: half as large again, about the fingers.
    QNativeGestureEvent pinch(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2,
                              at, at, View()->mapToGlobal(at), 0.5, QPointF());
    QApplication::sendEvent(View(), &pinch);
    EXPECT_NEAR(View()->Geometry().CellSize(), fitted * 1.5, 1e-9);
    EXPECT_EQ(View()->Geometry().NuclideAtPixel(at.x(), at.y()), iron);
}

// The scale's colours are filled without smoothing, so the pixel at a
// cell's centre is the scale's colour to the bit.
TEST_F(ChartWindowTest, CellsShowTheirColoursOnTheScale) {
    ASSERT_NE(OpenChart(), nullptr);
    // Cells of 8 pixels or more keep the centre pixel in the fill, clear of frame and gap.
    ASSERT_GE(View()->Geometry().CellSize(), 8.0);
    const int iron = IndexOf("Fe-56");
    const int deuteron = IndexOf("H-2");
    const QColor ironPixel = PixelAt(iron);
    // Fe-56's B/A of 8790.3563 keV on a scale from 6000 to 8800 gives (8790.3563 - 6000) / 2800 ≈
    // 0.9966.
    EXPECT_EQ(ironPixel, ColourOf(Viridis((8790.3563 - 6000) / 2800)));
    EXPECT_GT(ironPixel.red(), 240); // the yellow top of viridis
    EXPECT_GT(ironPixel.green(), 220);
    EXPECT_EQ(PixelAt(deuteron), QColor(0x44, 0x01, 0x54)); // viridis' violet bottom

    // Index 1 is the measured-or-estimated-mass colouring. Fe-56's mass is measured; Og-295's mass
    // is estimated, as its accessible name states.
    window->ChartWindow()->ColouringBox()->setCurrentIndex(1);
    EXPECT_EQ(PixelAt(iron), QColor(0, 114, 178));
    EXPECT_EQ(PixelAt(IndexOf("Og-295")), QColor(230, 159, 0));
}

// Stable nuclides are framed in the colour their labels take: a pixel wide
// at fit, a tenth of the cell when zoomed in, the fill still inside.
TEST_F(ChartWindowTest, StableNuclidesAreFramedAtFitAndWhenZoomed) {
    ASSERT_NE(OpenChart(), nullptr);
    const int stable = IndexOf("Fe-56");
    const int unstable = IndexOf("Fe-59");
    // Returns the pixel at `inset` from the cell's left edge on its middle row, and the pixel at
    // `inset` in from both the left and top edges.
    const auto edgeAndInside = [this](int nuclide, int inset) {
        const QImage image = View()->grab().toImage();
        const QRect r = ToQRect(View()->Geometry().CellRect(View()->Grid().CellOf(nuclide)));
        return std::pair{image.pixelColor(r.left() + inset, r.center().y()),
                         image.pixelColor(r.left() + inset, r.top() + inset)};
    };
    const QColor yellow = ColourOf(Viridis((8790.3563 - 6000) / 2800));
    // At fit, stable Fe-56's leftmost column is its black frame. Unstable Fe-59's leftmost column
    // is just its fill.
    EXPECT_EQ(edgeAndInside(stable, 0).first, QColor(Qt::black)) << "Fe-56 at fit";
    EXPECT_EQ(edgeAndInside(unstable, 0).first, PixelAt(unstable)) << "Fe-59 at fit";

    const QPoint at = CentreOf(stable);
    // 720 is six notches: 1.25^6 ≈ 3.81 times the fitted size.
    QWheelEvent wheel(at, View()->mapToGlobal(at), QPoint(), QPoint(0, 720), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(View(), &wheel);
    const double size = View()->Geometry().CellSize();
    ASSERT_GE(size, 30.0);
    // The frame is a tenth of the cell, truncated: a cell of 35.7 pixels gives 3.
    const int frame = static_cast<int>(size / 10);
    for (int inset = 0; inset < frame; ++inset)
        EXPECT_EQ(edgeAndInside(stable, inset).first.rgb(),
                  QColor(Qt::black).rgb()) // the edge at any depth of the frame
            << "Fe-56 zoomed, " << inset;
    // Moving frame + 1 in from both the left and top edges lands past the frame, on the fill.
    EXPECT_EQ(edgeAndInside(stable, frame + 1).second, yellow) << "inside Fe-56's frame";
    EXPECT_GE(frame, 3);
    EXPECT_NE(edgeAndInside(unstable, 0).first.rgb(), QColor(Qt::black).rgb()) << "Fe-59 zoomed";
}

// The colourings of half-life and main decay, cell by cell, named in both
// languages in the selector.
TEST_F(ChartWindowTest, CellsShowTheirHalfLifeAndMainDecay) {
    NuclideChartWindow* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    struct Case {
        const char* what;
        int colouring;
        const char* nuclide;
        QColor colour;
    };
    // Co-60: 5.2711 y of 31556926.08 s; the scale from 10⁻⁹ s (light) to
    // 10¹⁷ s (dark) over 26 decades.
    const Case cases[] = {
        {"Co-60 half-life", 2, "Co-60",
         ColourOf(Viridis(1 - (std::log10(5.2711 * 31556926.08) + 9) / 26))},
        {"Fe-56 stable", 2, "Fe-56", QColor(0, 0, 0)},
        {"Og-295 near the short end", 2, "Og-295",
         ColourOf(Viridis(1 - (std::log10(0.680) + 9) / 26))},
        {"U-238 alpha", 3, "U-238", QColor(240, 228, 66)},
        {"C-11 beta plus", 3, "C-11", QColor(213, 94, 0)},
        {"Co-60 beta minus", 3, "Co-60", QColor(0, 114, 178)},
    };
    for (const Case& row : cases) {
        chart->ColouringBox()->setCurrentIndex(row.colouring);
        EXPECT_EQ(PixelAt(IndexOf(row.nuclide)), row.colour) << row.what;
    }
    EXPECT_EQ(chart->ColouringBox()->itemText(2), QStringLiteral("半衰期 T½（对数标度）"));
    // Switches language; the last line switches back, so the window ends in the language it
    // started in.
    window->MnuEnglish->trigger();
    EXPECT_EQ(chart->ColouringBox()->itemText(2), QStringLiteral("Half-life T½ (log scale)"));
    EXPECT_EQ(chart->ColouringBox()->itemText(3), QStringLiteral("Main decay mode"));
    window->MnuChinese->trigger();
}

TEST_F(ChartWindowTest, TheCurveMarksTheChosenNuclideAtItsMassNumberAndBindingEnergy) {
    NuclideChartWindow* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    // Tab 1 is the binding-energy curve. The events are processed so it is laid out before the
    // grab.
    chart->Tabs()->setCurrentIndex(1);
    QApplication::processEvents();
    BindingCurveView* curve = chart->Curve();
    const QImage before = curve->grab().toImage();
    // Chooses U-238 the way the name box does, after the "before" image is taken.
    window->EditNameNuclideChosen(IndexOf("U-238"), QStringLiteral("铀-238 U-238"));
    const QImage after = curve->grab().toImage();
    ASSERT_EQ(before.size(), after.size());
    // The ring is what changes within its radius and a pixel or two of
    // pen around U-238's point (A 238, B/A 7.5701262 MeV); its changes
    // there are centred on the point. The name stands elsewhere.
    const BindingCurveAxes axes = curve->Axes();
    const QPoint expected(static_cast<int>(std::lround(axes.X(238))),
                          static_cast<int>(std::lround(axes.Y(7.5701262))));
    int left = after.width(), top = after.height(), right = -1, bottom = -1;
    // Scans ±9 pixels around U-238's point and records the bounding box of every changed pixel.
    for (int y = expected.y() - 9; y <= expected.y() + 9; ++y)
        for (int x = expected.x() - 9; x <= expected.x() + 9; ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0) << "no ring around U-238's point";
    // The changes' bounding box must be centred on the point within 1.5 pixels in each direction.
    EXPECT_NEAR((left + right) / 2.0, axes.X(238), 1.5);
    EXPECT_NEAR((top + bottom) / 2.0, axes.Y(7.5701262), 1.5);
    EXPECT_GE(right - left, 12) << "a ring of radius 6";
}

TEST_F(ChartWindowTest, TheTooltipAndTheScreenReaderNameTheCellInBothLanguages) {
    ASSERT_NE(OpenChart(), nullptr);
    const QPoint at = CentreOf(IndexOf("Fe-56"));
    // A tooltip event at Fe-56's centre, as a hover would send.
    QHelpEvent help(QEvent::ToolTip, at, View()->mapToGlobal(at));
    QApplication::sendEvent(View(), &help);
    EXPECT_EQ(QToolTip::text(),
              QStringLiteral("铁-56 Fe-56 iron-56\nZ 26, N 30, A 56\nAME2020 Fe-56: 结合能B "
                             "492.25995(27) MeV, 每核子B/A 8790.3563(48) keV, 原子质量mass "
                             "55.93493554(29) u\n实测质量measured mass\nNUBASE2020: 稳定核素"));

    window->MnuEnglish->trigger();
    // The same event is resent after the switch. English puts the Latin name first and keeps the
    // other language beside it.
    QApplication::sendEvent(View(), &help);
    const QStringList english = QToolTip::text().split(u'\n');
    ASSERT_EQ(english.size(), 5) << QToolTip::text().toStdString();
    EXPECT_EQ(english[0], QStringLiteral("Fe-56 铁-56 iron-56"));
    EXPECT_EQ(english[3], QStringLiteral("measured mass实测质量"));
    EXPECT_EQ(english[4], QStringLiteral("NUBASE2020: stable nuclide"));
    // Fe-59 is unstable, so its last line gives a half-life and a decay mode instead of "stable".
    const QPoint ironFiftyNine = CentreOf(IndexOf("Fe-59"));
    QHelpEvent unstable(QEvent::ToolTip, ironFiftyNine, View()->mapToGlobal(ironFiftyNine));
    QApplication::sendEvent(View(), &unstable);
    EXPECT_TRUE(QToolTip::text().endsWith(
        QStringLiteral("\nNUBASE2020 half-life 44.500(12) d, main decay: β⁻ decay")))
        << QToolTip::text().toStdString();
    window->MnuChinese->trigger();

    View()->setFocus();
    // The accessible interface exposes one child, the cell under the cursor; it must report focus
    // while the view has it.
    View()->SetChosen(IndexOf("Og-295"));
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(View());
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(chart->childCount(), 1);
    QAccessibleInterface* cell = chart->child(0);
    EXPECT_EQ(cell->text(QAccessible::Name).toStdString(),
              "鿫-295 Og-295 oganesson-295; Z 118, N 177, A 295; AME2020 Og-295: 结合能B "
              "2087.35(66)# MeV, 每核子B/A 7075.8(22)# keV, 原子质量mass 295.21618(70)# u "
              "(#估计值 estimated); 估计质量estimated mass (#); NUBASE2020 半衰期 680(540) ms，"
              "主要衰变：α衰变");
    EXPECT_TRUE(cell->state().focused);
    QTest::keyClick(View(), Qt::Key_Left);
    // Left moves to Og-294, and the same child interface must report the new cell's name.
    EXPECT_TRUE(cell->text(QAccessible::Name).startsWith(QStringLiteral("鿫-294 Og-294")));
}

TEST_F(ChartWindowTest, TheChartFollowsTheLanguageSwitch) {
    NuclideChartWindow* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->windowTitle(), QStringLiteral("核素图 - Nuklidor核能星盘"));
    EXPECT_EQ(chart->Tabs()->tabText(1), QStringLiteral("结合能曲线"));
    window->MnuEnglish->trigger();
    EXPECT_EQ(chart->windowTitle(), QStringLiteral("Chart of Nuclides - Nuklidor核能星盘"));
    chart->Tabs()->setCurrentIndex(1);
    EXPECT_EQ(chart->windowTitle(), QStringLiteral("Binding Energy Curve - Nuklidor核能星盘"));
    EXPECT_EQ(chart->Tabs()->tabText(1), QStringLiteral("Binding Energy Curve"));
    EXPECT_EQ(chart->ColouringBox()->itemText(1), QStringLiteral("Measured or estimated mass"));
    window->MnuChinese->trigger();
    EXPECT_EQ(chart->ColouringBox()->itemText(0), QStringLiteral("每核子结合能 B/A"));
}

TEST_F(ChartWindowTest, TheSvgHoldsACellForEveryNuclideAndThePngHasItsSize) {
    NuclideChartWindow* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString svgPath = folder.filePath(QStringLiteral("chart.svg"));
    chart->ExportSvg(svgPath);
    QFile svg(svgPath);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&svg);
    int rects = 0;
    // Counts rect start elements while reading the whole file. A parse error is checked
    // separately, so a truncated file cannot pass on its count alone.
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"rect")
            ++rects;
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(rects, 3558);

    const QString pngPath = folder.filePath(QStringLiteral("chart.png"));
    chart->ExportPng(pngPath, QSize(1234, 567));
    const QImage png(pngPath, "PNG");
    EXPECT_EQ(png.size(), QSize(1234, 567));
    // Scaled from the view between the title's and the citation's bands,
    // Fe-56's cell is still its colour.
    const QPoint iron = CentreOf(IndexOf("Fe-56"));
    const int band = NuclideChartWindow::ExportTextBand(QSize(1234, 567));
    // Maps view coordinates into the PNG: x scales by 1234 / view width; y skips the top band and
    // scales into the 567 - 2·band pixels between the bands.
    const QPoint scaled(iron.x() * 1234 / View()->width(),
                        band + iron.y() * (567 - 2 * band) / View()->height());
    EXPECT_EQ(png.pixelColor(scaled), ColourOf(Viridis((8790.3563 - 6000) / 2800)));
}

TEST_F(ChartWindowTest, AnExportToAFolderThatCannotBeWrittenIsAnError) {
    NuclideChartWindow* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    // The folder does not exist under /proc, so both exports must throw CalcError instead of
    // failing silently.
    EXPECT_THROW(chart->ExportPng(QStringLiteral("/proc/no/chart.png"), QSize(100, 100)),
                 CalcError);
    EXPECT_THROW(chart->ExportSvg(QStringLiteral("/proc/no/chart.svg")), CalcError);
}

// Dark pixels (text) in a rectangle of an image.
int DarkPixels(const QImage& image, const QRect& area) {
    // Pixels with grey below 100 count as dark; both corners of the area are inclusive.
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                ++dark;
    return dark;
}

void ZoomAbout(NuclideChartView* view, QPoint at, int notches) {
    // Each notch is 120 eighths of a degree, with Ctrl held so the wheel zooms. Zero notches sends
    // a zero delta.
    QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
}

// Each labelled row carries its symbol and its Z beside it, in two
// columns; once zoomed, every row does, odd Z included.
TEST_F(ChartWindowTest, TheZAxisNamesRowsBySymbolAndNumber) {
    ASSERT_NE(OpenChart(), nullptr);
    // Counts dark pixels in a 9-pixel band centred on row z: the symbol column spans x 2–21, the
    // number column x 26–51.
    const auto rowLabels = [this](int z) {
        const QImage image = View()->grab().toImage();
        const PixelRect row = View()->Geometry().CellRect({z, 0});
        const int middle = (row.top + row.bottom) / 2;
        return std::pair{DarkPixels(image, QRect(2, middle - 4, 20, 9)),
                         DarkPixels(image, QRect(26, middle - 4, 26, 9))};
    };
    // Below 14 pixels only some rows are labelled, and Z 50 must be one of them.
    ASSERT_LT(View()->Geometry().CellSize(), 14.0);
    const auto [tinSymbol, tinNumber] = rowLabels(50);
    EXPECT_GT(tinSymbol, 5) << "Sn at fit";
    EXPECT_GT(tinNumber, 5) << "50 at fit";

    // Four notches give about 2.44 times the fitted size, enough to pass 14 pixels so every row,
    // odd Z included, is labelled.
    ZoomAbout(View(), CentreOf(IndexOf("Fe-56")), 4);
    ASSERT_GE(View()->Geometry().CellSize(), 14.0);
    for (const int z : {25, 26, 27}) {
        const auto [symbol, number] = rowLabels(z);
        EXPECT_GT(symbol, 5) << "symbol of Z " << z;
        EXPECT_GT(number, 5) << "number of Z " << z;
    }
}

// At fit, where a cell is a few pixels, the chosen nuclide's marker is
// still kChosenMarkerSize across and its cross-hairs reach the plot's
// edges.
TEST_F(ChartWindowTest, TheChosenNuclideIsMarkedAtFit) {
    NuclideChartWindow* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    // The smaller window brings cells under 8 pixels, where the marker is larger than a cell.
    chart->resize(1000, 720);
    QApplication::processEvents();
    const int iron = IndexOf("Fe-56");
    View()->SetChosen(iron);
    ASSERT_LT(View()->Geometry().CellSize(), 8.0);
    const QImage image = View()->grab().toImage();
    const QPoint centre =
        ToQRect(View()->Geometry().CellRect(View()->Grid().CellOf(iron))).center();
    const int half = NuclideChartView::kChosenMarkerSize / 2;
    // Black on each side, within the outermost three pixels of the square.
    for (const QPoint step : {QPoint(0, -1), QPoint(0, 1), QPoint(-1, 0), QPoint(1, 0)}) {
        int black = 0;
        // Counts black pixels from half - 3 to half out from the centre; at least one is needed on
        // each side.
        for (int d = half - 3; d <= half; ++d)
            black += image.pixelColor(centre + step * d) == QColor(Qt::black) ? 1 : 0;
        EXPECT_GE(black, 1) << "marker edge towards " << step.x() << "," << step.y();
    }
    // Its black edge, with the white rim outside it, spans the whole size
    // across and up: a smaller square still has black near its centre, and
    // stable neighbours have black frames of their own.
    const auto edge = [&](QPoint step) {
        // Walking inward from half + 2, finds the first distance whose pixel is black with white
        // just outside it; gives 0 when none is found.
        for (int d = half + 2; d > 0; --d)
            if (image.pixelColor(centre + step * d) == QColor(Qt::black) &&
                image.pixelColor(centre + step * (d + 1)) == QColor(Qt::white))
                return d;
        return 0;
    };
    // Both edges plus the centre pixel must span the marker size: half 7 on each side gives 7 + 7
    // + 1 = 15.
    EXPECT_GE(edge({-1, 0}) + edge({1, 0}) + 1, NuclideChartView::kChosenMarkerSize) << "across";
    EXPECT_GE(edge({0, -1}) + edge({0, 1}) + 1, NuclideChartView::kChosenMarkerSize) << "up";
    const QRect plot = View()->PlotArea();
    // Points 3 pixels inside the plot on the cross-hair lines; red equal to blue marks grey rather
    // than a coloured cell.
    for (const QPoint hair :
         {QPoint(plot.left() + 3, centre.y()), QPoint(centre.x(), plot.top() + 3),
          QPoint(centre.x(), plot.bottom() - 3)}) {
        const QColor pixel = image.pixelColor(hair);
        EXPECT_LT(pixel.red(), 160) << "cross-hair at " << hair.x() << "," << hair.y();
        EXPECT_EQ(pixel.red(), pixel.blue()) << "grey, not a cell";
    }
}

// The half-life scale runs up as its ticks do, from 1 ns to 10¹⁷ s: each
// cell's colour is found on the bar higher the longer the nuclide lives.
TEST_F(ChartWindowTest, TheHalfLifeScaleShowsTheCellsColoursAtTheirHalfLives) {
    ASSERT_NE(OpenChart(), nullptr);
    window->ChartWindow()->ColouringBox()->setCurrentIndex(2);
    QApplication::processEvents();
    const QImage image = View()->grab().toImage();
    const QRect legend = View()->LegendArea();
    // The bar is 16 pixels wide, 10 in from the band's edge.
    const int barX = legend.left() + 10 + 8;
    const auto rowOf = [&](int nuclide) {
        const QColor cell = image.pixelColor(CentreOf(nuclide));
        // The bar row whose colour is nearest the cell's by the summed channel differences; below
        // 12 means the colour is really on the bar.
        int best = -1, bestDistance = 1 << 30;
        for (int y = legend.top(); y <= legend.bottom(); ++y) {
            const QColor bar = image.pixelColor(barX, y);
            const int distance = std::abs(bar.red() - cell.red()) +
                                 std::abs(bar.green() - cell.green()) +
                                 std::abs(bar.blue() - cell.blue());
            if (distance < bestDistance) {
                best = y;
                bestDistance = distance;
            }
        }
        EXPECT_LT(bestDistance, 12) << NameOf(nuclide) << "'s colour is on the bar";
        return best;
    };
    // 4.463 Gy, 44.5 d, 8.2×10⁻¹⁷ s.
    const int uranium = rowOf(IndexOf("U-238"));
    const int iron = rowOf(IndexOf("Fe-59"));
    const int beryllium = rowOf(IndexOf("Be-8"));
    // Screen y grows downward, so the longer-lived U-238 must sit at a smaller y than Fe-59, and
    // Fe-59 above Be-8.
    EXPECT_LT(uranium, iron);
    EXPECT_LT(iron, beryllium);
}

// Every cell wholly inside the plot shows its own colour in its lower
// left corner at several zooms about the lower right, where a legend on
// the plot would lie: nothing covers a cell.
TEST_F(ChartWindowTest, TheLegendCoversNoCellAtAnyZoom) {
    NuclideChartWindow* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    chart->resize(1000, 720);
    QApplication::processEvents();
    // Clears the chosen nuclide, so no marker or cross-hair covers any cell.
    View()->SetChosen(-1);
    const QRect plot = View()->PlotArea();
    EXPECT_FALSE(plot.intersects(View()->LegendArea()));
    // About tin: zoomed in, cells fill the plot to its lower right corner.
    const QPoint lowerRight = CentreOf(IndexOf("Sn-120"));
    const QRect legend = View()->LegendArea();
    for (const int notches : {0, 2, 5, 8, 12}) {
        // Refits before each zoom, so each pass is the given number of notches from fit.
        View()->FitChart();
        ZoomAbout(View(), lowerRight, notches);
        ZoomAbout(View(), lowerRight, 0);
        QApplication::processEvents();
        const QImage image = View()->grab().toImage();
        const double size = View()->Geometry().CellSize();
        const ChartCell cursor = View()->Grid().CellOf(View()->CursorNuclide());
        int checked = 0;
        for (std::size_t i = 0; i < Nuclides().size(); ++i) {
            const ChartCell cell = View()->Grid().CellOf(static_cast<int>(i));
            // Skips the cursor's cell and its eight neighbours.
            if (std::abs(cell.z - cursor.z) <= 1 && std::abs(cell.n - cursor.n) <= 1)
                continue; // the cursor's dashed frame reaches into its neighbours
            const QRect r = ToQRect(View()->Geometry().CellRect(cell));
            if (!plot.contains(r))
                continue;
            // Samples one pixel inside the frame and the gap from the lower-left corner. A
            // 12-pixel cell has gap 1 and frame 1, giving (left + 2, bottom - 3).
            const int gap = size >= 8 ? 1 : 0;
            const int frame = std::max(1, static_cast<int>(size / 10));
            const QPoint corner(r.left() + frame + 1, r.bottom() - gap - frame - 1);
            // The corner must show the cell's own colour under the B/A colouring, which this test
            // never changes.
            EXPECT_EQ(image.pixelColor(corner),
                      ColourOf(CellColour(Nuclides()[i], ChartColouring::BindingPerNucleon)))
                << NameOf(static_cast<int>(i)) << " at " << notches << " notches";
            EXPECT_FALSE(legend.intersects(r)) << NameOf(static_cast<int>(i));
            ++checked;
        }
        // More than 20 checked cells at every zoom, so the test cannot pass with the plot empty.
        EXPECT_GT(checked, 20) << notches;
    }
}

// Lithium-3 binds at -2.27 MeV a nucleon: its ring stands that far below
// the zero line, and nothing of its colour is left on the line.
TEST_F(ChartWindowTest, TheCurveDrawsLithiumThreeBelowTheZeroLine) {
    NuclideChartWindow* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    chart->Tabs()->setCurrentIndex(1);
    QApplication::processEvents();
    BindingCurveView* curve = chart->Curve();
    const QImage image = curve->grab().toImage();
    const BindingCurveAxes axes = curve->Axes();
    const auto orangeNear = [&](double x, double y) {
        int found = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const QColor c =
                    image.pixelColor(static_cast<int>(x) + dx, static_cast<int>(y) + dy);
                // Counts pixels in a 7×7 square with high red, middling green and low blue.
                if (c.red() > 200 && c.green() > 120 && c.green() < 220 && c.blue() < 120)
                    ++found;
            }
        return found;
    };
    const double x = axes.X(3);
    EXPECT_GT(orangeNear(x, axes.Y(-2.267)), 0) << "Li-3's ring at -2.27 MeV";
    // y grows downward, so Li-3's -2.267 MeV must lie more than 40 pixels below the zero line.
    EXPECT_GT(axes.Y(-2.267) - axes.Y(0), 40) << "well below the zero line";
    EXPECT_GT(orangeNear(axes.X(6), axes.Y(-0.467)), 0) << "B-6's ring at -0.47 MeV";
}

// A click and a tooltip five pixels from helium-4's point find it.
TEST_F(ChartWindowTest, TheCurveFindsAPointFivePixelsAway) {
    NuclideChartWindow* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    chart->Tabs()->setCurrentIndex(1);
    QApplication::processEvents();
    BindingCurveView* curve = chart->Curve();
    const BindingCurveAxes axes = curve->Axes();
    const int helium = IndexOf("He-4");
    const QPointF point(axes.PointX(Nuclides()[static_cast<std::size_t>(helium)]),
                        axes.PointY(Nuclides()[static_cast<std::size_t>(helium)]));
    // 3 across and 4 down: five pixels from the point's centre.
    const QPoint at(static_cast<int>(std::lround(point.x() + 3)),
                    static_cast<int>(std::lround(point.y() + 4)));
    ASSERT_NEAR(std::hypot(at.x() - point.x(), at.y() - point.y()), 5.0, 0.75);
    QHelpEvent help(QEvent::ToolTip, at, curve->mapToGlobal(at));
    QApplication::sendEvent(curve, &help);
    EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("氦-4 He-4")))
        << QToolTip::text().toStdString();
    // The click must also load He-4 into the record, not just find it.
    QTest::mouseClick(curve, Qt::LeftButton, {}, at);
    EXPECT_EQ(window->Record().Name, "氦-4 He-4");
}

// The chosen nuclide's name lies clear of every point.
TEST_F(ChartWindowTest, TheCurveNamesTheChosenNuclideClearOfThePoints) {
    NuclideChartWindow* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    chart->Tabs()->setCurrentIndex(1);
    BindingCurveView* curve = chart->Curve();
    const BindingCurveAxes axes = curve->Axes();
    for (const char* name : {"Fe-56", "Ni-62", "U-238", "Sn-120", "Li-3"}) {
        curve->SetChosen(IndexOf(name));
        const QRectF box = curve->ChosenNameBox();
        ASSERT_FALSE(box.isEmpty()) << name;
        for (const NuclideEntry& entry : Nuclides())
            EXPECT_FALSE(box.adjusted(-1.8, -1.8, 1.8, 1.8)
                             .contains(QPointF(axes.PointX(entry), axes.PointY(entry))))
                << NuclideEntryText(entry, false) << " under the name of " << name;
    }
}

TEST_F(ChartWindowTest, ColourByServesTheChartTabAlone) {
    NuclideChartWindow* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->ColouringBox()->isEnabled());
    chart->Tabs()->setCurrentIndex(1);
    EXPECT_FALSE(chart->ColouringBox()->isEnabled()) << "the curve is not coloured";
    chart->Tabs()->setCurrentIndex(0);
    EXPECT_TRUE(chart->ColouringBox()->isEnabled());
}

struct ExportCase {
    const char* button;
    const char* typed;
    const char* written;
};

// A missing extension is appended: "chart.v2" becomes "chart.v2.png". "chart.PNG" stays as typed,
// so the extension check ignores case.
constexpr ExportCase kExports[] = {
    {"BtnChartPng", "chart", "chart.png"},       {"BtnChartPng", "chart.PNG", "chart.PNG"},
    {"BtnChartPng", "chart.v2", "chart.v2.png"}, {"BtnChartSvg", "curve", "curve.svg"},
    {"BtnChartSvg", "curve.svg", "curve.svg"},
};

// A name typed without its extension gets it; Qt's file dialog speaks the
// interface's language; the picture carries the title and the citation.
TEST_F(ChartWindowTest, ExportsNamedWithoutAnExtensionGetIt) {
    NuclideChartWindow* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const bool chinese : {true, false}) {
        (chinese ? window->MnuChinese : window->MnuEnglish)->trigger();
        for (const ExportCase& row : kExports) {
            auto* button = chart->findChild<QPushButton*>(QString::fromLatin1(row.button));
            ASSERT_NE(button, nullptr);
            QString acceptText;
            const bool appeared =
                WithModal([&] { button->click(); },
                          [&](QWidget* modal) {
                              auto* dialog = qobject_cast<QFileDialog*>(modal);
                              ASSERT_NE(dialog, nullptr);
                              // Finding the button box requires Qt's widget-based file dialog
                              // rather than a native one.
                              auto* buttons = dialog->findChild<QDialogButtonBox*>();
                              ASSERT_NE(buttons, nullptr);
                              acceptText = buttons->button(QDialogButtonBox::Save)->text();
                              dialog->selectFile(folder.filePath(QString::fromLatin1(row.typed)));
                              // Accepts only after selectFile, so the typed name is what the
                              // export receives.
                              QMetaObject::invokeMethod(dialog, "accept");
                          });
            ASSERT_TRUE(appeared) << row.typed;
            EXPECT_TRUE(
                acceptText.contains(chinese ? QStringLiteral("保存") : QStringLiteral("Save")))
                << acceptText.toStdString();
            const QString written = folder.filePath(QString::fromLatin1(row.written));
            EXPECT_TRUE(QFileInfo::exists(written)) << row.typed << " -> " << row.written;
            // Deletes the file, so a later case cannot pass on a file an earlier one wrote.
            QFile::remove(written);
        }
    }
    window->MnuChinese->trigger();

    const QString svgPath = folder.filePath(QStringLiteral("titled.svg"));
    chart->ExportSvg(svgPath);
    QFile svg(svgPath);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(svg.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("核素图 - Nuklidor核能星盘")));
    EXPECT_TRUE(text.contains(QStringLiteral("AME2020: W. J. Huang et al.")));
    const QString pngPath = folder.filePath(QStringLiteral("titled.png"));
    chart->ExportPng(pngPath, QSize(1000, 700));
    const QImage png(pngPath, "PNG");
    const int band = NuclideChartWindow::ExportTextBand(QSize(1000, 700));
    // Dark pixels in the top band stand for the title, those in the bottom band for the citation.
    EXPECT_GT(DarkPixels(png, QRect(0, 0, 400, band)), 30) << "the title";
    EXPECT_GT(DarkPixels(png, QRect(0, 700 - band, 600, band)), 30) << "the citation";
}

// A zoomed chart resized keeps its zoom about the same centre.
TEST_F(ChartWindowTest, AResizeKeepsTheZoomAboutTheCentre) {
    NuclideChartWindow* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    const int iron = IndexOf("Fe-56");
    const auto plotCentre = [this] {
        const QRect plot = View()->PlotArea();
        return plot.center();
    };
    ZoomAbout(View(), CentreOf(iron), 4);
    View()->SetChosen(iron);
    // Typing Fe-56's name centres its cell, which the assertion below needs before any resize.
    QTest::keyClicks(View(), QStringLiteral("fe56"));
    const double size = View()->Geometry().CellSize();
    ASSERT_GT(size, View()->Geometry().FitCellSize() * 2);
    ASSERT_EQ(View()->Geometry().NuclideAtPixel(plotCentre().x(), plotCentre().y()), iron);
    // Three sizes in turn, the last the size OpenChart set. The cell size and the centred nuclide
    // must hold through each.
    for (const QSize next : {QSize(1500, 1000), QSize(1200, 800), QSize(1900, 1300)}) {
        chart->resize(next);
        QApplication::processEvents();
        EXPECT_NEAR(View()->Geometry().CellSize(), size, 1e-9) << next.width();
        EXPECT_EQ(View()->Geometry().NuclideAtPixel(plotCentre().x(), plotCentre().y()), iron)
            << next.width();
    }
}

// Typed on a zoomed chart, a name brings its cell to the plot's centre.
TEST_F(ChartWindowTest, TypingANameCentresItsCell) {
    ASSERT_NE(OpenChart(), nullptr);
    // Eight notches about H-2, about 5.96 times the fitted size, so Pb-208 must be brought to the
    // plot's centre by typing its name.
    ZoomAbout(View(), CentreOf(IndexOf("H-2")), 8);
    View()->setFocus();
    QTest::keyClicks(View(), QStringLiteral("pb208"));
    const int lead = IndexOf("Pb-208");
    const QPoint centre = View()->PlotArea().center();
    EXPECT_EQ(View()->Geometry().NuclideAtPixel(centre.x(), centre.y()), lead);
}

// The chart opens beside the main window, never over its status bar.
TEST_F(ChartWindowTest, TheChartOpensClearOfTheMainWindowsStatusBar) {
    QTest::keyClick(window.get(), Qt::Key_F3);
    NuclideChartWindow* chart = window->ChartWindow();
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chart));
    const QStatusBar* bar = window->statusBar();
    // The status bar's rectangle in screen coordinates, to compare with the chart's frame.
    const QRect barOnScreen(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    EXPECT_FALSE(chart->frameGeometry().intersects(barOnScreen))
        << "chart " << chart->frameGeometry().x() << "," << chart->frameGeometry().y() << " "
        << chart->frameGeometry().width() << "x" << chart->frameGeometry().height();
    // The whole frame, title bar included, must fit in the screen's available area.
    EXPECT_TRUE(chart->screen()->availableGeometry().contains(chart->frameGeometry()));
}

} // namespace
} // namespace nuklidor::testing
