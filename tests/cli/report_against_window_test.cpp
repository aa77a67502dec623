// nuklidor-cli --report beside the real window: the name typed into the
// name box and chosen with Enter, Get Result, and the print area's text
// against the command's, in both interface languages.
#include "nuclide_completer.h"
#include "nuclide_elements.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QInputMethodEvent>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace nuklidor::testing {
namespace {

class ReportAgainstWindowTest : public WindowTest {
protected:
    // The report the window prints for the name chosen with Enter.
    QString WindowReport(const QString& typed) {
        TypeName(typed);
        QAbstractItemView* popup =
            window->NameCompleter() != nullptr ? window->NameCompleter()->popup() : nullptr;
        if (popup == nullptr || !popup->isVisible())
            return QStringLiteral("(no list for %1)").arg(typed);
        QTest::keyClick(popup, Qt::Key_Return);
        window->Memo->Clear();
        Click(window->BtnGetResult);
        return Lines(MemoText());
    }

    static QString CommandReport(const QString& typed, bool chinese) {
        QProcess command;
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        command.setProcessEnvironment(environment);
        command.start(QStringLiteral(NUKLIDOR_CLI_PROGRAM),
                      {QStringLiteral("--report"), QStringLiteral("--lang"),
                       chinese ? QStringLiteral("zh") : QStringLiteral("en"), typed});
        if (!command.waitForFinished(20000) || command.exitCode() != 0)
            return QStringLiteral("(the command failed: %1)")
                .arg(QString::fromUtf8(command.readAllStandardError()));
        return Lines(QString::fromUtf8(command.readAllStandardOutput()));
    }

    // Line ends and the blank line after the last aside.
    static QString Lines(QString text) {
        text.remove(u'\r');
        while (text.endsWith(u'\n'))
            text.chop(1);
        return text;
    }
};

// The command writes the Chinese element name always; the window leaves
// it out of the name where its font cannot draw it (鿫 for oganesson on
// most machines), and only there.
QString AsTheWindowsFontWrites(QString report, const QFont& font, int z) {
    if (ChineseNameDrawable(font, z))
        return report;
    const QString chinese = QString::fromUtf8(kElements[static_cast<std::size_t>(z)].chinese);
    static const QRegularExpression name(QStringLiteral("^(.*Name:)(.*)$"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = name.match(report);
    QStringList kept;
    for (const QString& part : match.captured(2).split(u' '))
        if (!part.startsWith(chinese + u'-'))
            kept << part;
    return report.replace(match.capturedStart(2), match.capturedLength(2), kept.join(u' '));
}

struct ReportCase {
    QString typed;
    int z;
};

TEST_F(ReportAgainstWindowTest, TheCommandsReportIsTheWindowsForTheSameChoice) {
    const ReportCase cases[] = {
        {QStringLiteral("Fe-56"), 26},    {QStringLiteral("U-238"), 92},
        {QStringLiteral("铁-56"), 26},    {QStringLiteral("99mTc"), 43},
        {QStringLiteral("Hf-178m2"), 72}, {QStringLiteral("neutron"), 0},
        {QStringLiteral("H-1"), 1},       {QStringLiteral("deuterium"), 1},
        {QStringLiteral("Og-295"), 118},  {QStringLiteral("Ta-180m"), 73},
    };
    for (const bool chinese : {true, false}) {
        (chinese ? window->MnuChinese : window->MnuEnglish)->trigger();
        for (const ReportCase& c : cases) {
            const QString shown = WindowReport(c.typed);
            EXPECT_EQ(AsTheWindowsFontWrites(CommandReport(c.typed, chinese),
                                             Box(BoxId::Name)->font(), c.z),
                      shown)
                << c.typed.toStdString() << (chinese ? " (zh)" : " (en)");
            EXPECT_EQ(shown.count(u'\n'), 15) << shown.toStdString();
        }
    }
}

} // namespace
} // namespace nuklidor::testing
