/*
 * Checks the print area through the window fixture: the ready line it starts with, how reports
 * replace or follow one another with and without auto clear, where a report starts after typed
 * text, the values of the hydrogen report, and how a pasted megabyte-long word switches the wrap
 * mode until Clear.
 */
#include "window_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QTextCursor>

namespace nuklidor::testing {
namespace {

// Builds the sixteen-line report expected for a record whose values are all zero: the first label
// is followed by the given name, every other label by "0", and each line ends in '\n'.
QString Report(const char* name) {
    QString text;
    const char* lines[] = {"计算的粒子名称Name:",
                           "质子数量PNum:",
                           "每个质子的质量PerP(Kg):",
                           "中子数量NNum:",
                           "每个中子的质量PerN(Kg):",
                           "电子的数量EelcCount:",
                           "每个电子的质量ELecPerMass(Kg):",
                           "未质量亏损的的总质量TotalMass(Kg):",
                           "质子的总能量ProtonE(J):",
                           "爱因斯坦能量EdE(J):",
                           "中子的总能量NE(J):",
                           "电子的总能量EE(J):",
                           "质子的总质量PMass(Kg):",
                           "中子的总质量NMass(Kg):",
                           "电子的总质量EMass(Kg):",
                           "产生的能量DeltaE(J):"};
    for (int i = 0; i < 16; ++i) {
        text += QString::fromUtf8(lines[i]);
        text += i == 0 ? QString::fromUtf8(name) : QStringLiteral("0");
        text += u'\n';
    }
    return text;
}

TEST_F(WindowTest, ThePrintAreaStartsWithTheReadyLine) {
    // A new window shows only the ready line, with auto clear checked.
    EXPECT_EQ(MemoText(), QStringLiteral("就绪\n"));
    EXPECT_TRUE(window->ChkAutoClear->isChecked());
}

TEST_F(WindowTest, AutoClearLeavesOneReportAndOneEmptyLine) {
    Click(window->BtnGetResult);
    // With auto clear each report replaces the last, so two clicks leave the same text, and the
    // caret stays at its end.
    EXPECT_EQ(MemoText(), Report("未命名原子") + u'\n');
    Click(window->BtnGetResult);
    EXPECT_EQ(MemoText(), Report("未命名原子") + u'\n');
    EXPECT_EQ(window->Memo->textCursor().position(), MemoText().size());
}

TEST_F(WindowTest, WithoutAutoClearReportsAccumulateOneEmptyLineApart) {
    Click(window->ChkAutoClear);
    ASSERT_FALSE(window->ChkAutoClear->isChecked());
    Click(window->BtnGetResult);
    // Without auto clear the ready line stays and each report follows one empty line after the
    // last; the name typed into the box does not show up in the second report.
    EXPECT_EQ(MemoText(), QStringLiteral("就绪\n") + Report("未命名原子") + u'\n');
    Type(BoxId::Name, QStringLiteral("typed, never read"));
    Click(window->BtnGetResult);
    EXPECT_EQ(MemoText(), QStringLiteral("就绪\n") + Report("未命名原子") + u'\n' +
                              Report("未命名原子") + u'\n');
}

TEST_F(WindowTest, AReportAfterTypedTextStartsOnTheNextLine) {
    Click(window->ChkAutoClear);
    Click(window->BtnClear);
    EXPECT_EQ(MemoText(), QString());
    // Typed without a line break, so the report has to begin its own line.
    QTest::keyClicks(window->Memo, QStringLiteral("my notes"));
    Click(window->BtnSample);
    Click(window->BtnGetResult);
    const QStringList lines = MemoText().split(u'\n');
    ASSERT_EQ(lines.size(), 18); // the note, sixteen report lines, the caret's empty line
    EXPECT_EQ(lines[0], QStringLiteral("my notes"));
    EXPECT_EQ(lines[1], QStringLiteral("计算的粒子名称Name:氢原子"));
    EXPECT_EQ(lines[16], QStringLiteral("产生的能量DeltaE(J):0"));
    EXPECT_EQ(lines[17], QString());
    EXPECT_EQ(window->Memo->textCursor().position(), MemoText().size());
}

TEST_F(WindowTest, HydrogenReportLines) {
    Click(window->BtnSample);
    Click(window->BtnCalcE);
    Click(window->BtnGetResult);
    const QStringList lines = MemoText().split(u'\n');
    ASSERT_EQ(lines.size(), 18); // sixteen lines, one empty line, the caret's line
    EXPECT_EQ(lines[9], QStringLiteral("爱因斯坦能量EdE(J):1.50409738431663E-10"));
    EXPECT_EQ(lines[15], QStringLiteral("产生的能量DeltaE(J):-1.70313727455127E-14"));
}

TEST_F(WindowTest, AMegabyteWordPastedIntoThePrintAreaIsKeptWhole) {
    // 1 << 20 is 1048576 characters with no blank, far past the length at which the area wraps
    // anywhere.
    const QString word(1 << 20, u'x');
    QGuiApplication::clipboard()->setText(word);
    window->Memo->setFocus();
    window->Memo->moveCursor(QTextCursor::End);
    QTest::keyClick(window->Memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(MemoText(), QStringLiteral("就绪\n") + word);
    EXPECT_EQ(window->Memo->wordWrapMode(), QTextOption::WrapAnywhere);

    Click(window->ChkAutoClear);
    Click(window->BtnGetResult); // a report after it starts on the next line
    EXPECT_TRUE(
        MemoText().startsWith(QStringLiteral("就绪\n") + word + QStringLiteral("\n计算的")));
    Click(window->BtnClear);
    EXPECT_EQ(MemoText(), QString());
    // Clear empties the area and puts word boundary wrapping back.
    EXPECT_EQ(window->Memo->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

} // namespace
} // namespace nuklidor::testing
