#include "main_window.h"

#include "about_box.h"
#include "application_setup.h"
#include "desktop_association.h"
#include "documentation.h"
#include "error_display.h"
#include "handler_guard.h"
#include "interface_texts.h"
#include "labelled_box.h"
#include "print_area.h"
#include "print_job.h"
#include "qt_translations.h"
#include "result_announcer.h"
#include "screen_placement.h"
#include "utf8_text.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>

#include <stdexcept>
#include <utility>

namespace nuklidor {

TFrmMain::TFrmMain(QWidget* parent) : QMainWindow(parent), printJob_(std::make_unique<PrintJob>()) {
    calculator_.SetNumberFormat(UsersNumberFormat());
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(QStringLiteral("Nuklidor核能星盘2022"));
    setBackgroundRole(QPalette::Button);
    CreateClientArea();
    CreateMenus();
    CreateParameterGroup();
    CreateConverterGroup();
    CreatePrintGroup();
    CreateStatusBar();
    SetTabOrder();
    SetWindowSize();
    ConnectNameBox();

    FChinese = true;
    calculator_.ResetAtom();
}

TFrmMain::~TFrmMain() = default;

// What a command changed is announced; the boxes a showing fills are not
// news.
void TFrmMain::Run(void (TFrmMain::*handler)()) {
    const bool announced = handler != &TFrmMain::FormShow;
    if (announced)
        announcer_->Remember();
    RunGuarded(this, [this, handler] { (this->*handler)(); });
    if (announced)
        announcer_->AnnounceChanges();
}

void TFrmMain::BtnCalcEClick() {
    calculator_.CalcEinsteinTotal();
}
void TFrmMain::BtnCalcPMassEClick() {
    calculator_.CalcProtonMassEnergy();
}
void TFrmMain::BtnCalcNMassEClick() {
    calculator_.CalcNeutronMassEnergy();
}
void TFrmMain::BtnCalcEMassEClick() {
    calculator_.CalcElectronMassEnergy();
}
void TFrmMain::BtnCalcEdEClick() {
    calculator_.CalcEinsteinTotal();
}
void TFrmMain::BtnEJ2EevClick() {
    calculator_.ConvertJoulesToElectronVolts();
}
void TFrmMain::BtnEeV2EJClick() {
    calculator_.ConvertElectronVoltsToJoules();
}
void TFrmMain::BtnSampleClick() {
    calculator_.LoadSample();
}

// Reports the record as the last command left it; the boxes are not read.
void TFrmMain::BtnGetResultClick() {
    if (ChkAutoClear->isChecked())
        Memo->Clear();
    Memo->AddLine(calculator_.ResultText());
}

void TFrmMain::BtnClearClick() {
    Memo->Clear();
}

// The job is titled with the name last stored in the record, not the text
// now in the name box.
void TFrmMain::BtnPrintClick() {
    printJob_->Print(*Memo->document(), Memo->font(), FromUtf8Exactly(Record().Name));
}

void TFrmMain::MnuExitClick() {
    close();
}

void TFrmMain::MnuSetupClick() {
    MnuChinese->setChecked(FChinese);
    MnuEnglish->setChecked(!FChinese);
}

void TFrmMain::MnuChineseClick() {
    FChinese = true;
    MnuChinese->setChecked(true);
    MnuEnglish->setChecked(false);
    FormShow();
}

void TFrmMain::MnuEnglishClick() {
    FChinese = false;
    MnuChinese->setChecked(false);
    MnuEnglish->setChecked(true);
    FormShow();
}

QString TFrmMain::HelpFilePath() {
    return nuklidor::HelpFilePath();
}

// The help file with its own viewer where the desktop has one, else the same
// pages as HTML in the browser; a menu entry that silently does nothing
// would leave the user guessing. Paths go as file URLs, never through a
// shell.
void TFrmMain::MnuContentClick() {
    const QString path = QDir::toNativeSeparators(HelpFilePath());
    if (!QFileInfo(path).isFile()) {
        ShowHelpFileMissing(path);
        return;
    }
    if (OpenWithDesktop(path, QStringLiteral("application/vnd.ms-htmlhelp")))
        return;
    const QString htmlIndex = QDir::toNativeSeparators(HtmlHelpIndexPath());
    if (QFileInfo(htmlIndex).isFile() && OpenWithDesktop(htmlIndex, QStringLiteral("text/html")))
        return;
    ShowNoHelpViewer(htmlIndex);
}

// A replaced opener stands for a desktop that opens every type.
bool TFrmMain::OpenWithDesktop(const QString& path, const QString& mimeType) {
    if (!openUrl_ && !DesktopHasApplicationFor(mimeType))
        return false;
    return OpenUrl(QUrl::fromLocalFile(path));
}

bool TFrmMain::OpenUrl(const QUrl& url) {
    return openUrl_ ? openUrl_(url) : QDesktopServices::openUrl(url);
}

void TFrmMain::ShowHelpFileMissing(const QString& path) {
    ShowHelpNotice("HelpFileMissing", QStringLiteral("不能打开帮助文件"),
                   QStringLiteral("\r\nCan not Open Help File"), path);
}

// Neither a help viewer nor a browser: the pages can still be read, so say
// where they are.
void TFrmMain::ShowNoHelpViewer(const QString& htmlIndex) {
    ShowHelpNotice("NoHelpViewer", QStringLiteral("没有能打开帮助的程序，请用浏览器打开"),
                   QStringLiteral("\r\nNo Application Can Open Help, Please Open in a Browser: "),
                   htmlIndex);
}

// Each phrase is followed directly by the path.
void TFrmMain::ShowHelpNotice(const char* name, const QString& chinese, const QString& english,
                              const QString& path) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("系统提示System Hint"),
                    chinese + path + english + path, QMessageBox::Ok, this);
    box.setObjectName(QString::fromLatin1(name));
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    // The user may want to copy the path or address into another program.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

// Once the desktop has taken the address, a browser reports its own
// failures; an address nothing can open is said so, with the address to copy.
void TFrmMain::MnuWebClick() {
    const QUrl address = ProductWebAddress();
    if ((openUrl_ || DesktopHasApplicationFor(address)) && OpenUrl(address))
        return;
    const QString shown = address.isLocalFile() ? QDir::toNativeSeparators(address.toLocalFile())
                                                : address.toString();
    ShowHelpNotice("WebAddressNotOpened", QStringLiteral("不能打开本软件网站"),
                   QStringLiteral("\r\nCan not Open the Web Site: "), shown);
}

void TFrmMain::MnuAboutClick() {
    if (aboutBox_ == nullptr)
        throw std::logic_error("The About box was not created");
    aboutBox_->exec();
}

void TFrmMain::FormShow() {
    if (FChinese)
        ApplyChineseTexts();
    else
        ApplyEnglishTexts();
    UseQtTranslations(FChinese);
    calculator_.ShowAllBoxes();
    ShowNuclideNotice();
    emit LanguageChosen(FChinese);
}

void TFrmMain::ApplyChineseTexts() {
    ApplyTexts(true);
}
void TFrmMain::ApplyEnglishTexts() {
    ApplyTexts(false);
}

void TFrmMain::ApplyTexts(bool chinese) {
    for (const BoxBinding& row : kBoxBindings)
        Box(row.box)->SetCaption(QString::fromUtf8(BoxLabel(row.box, chinese)));
    const std::pair<LanguageButton, QPushButton*> buttons[] = {
        {LanguageButton::CalcE, BtnCalcE},           {LanguageButton::CalcPMassE, BtnCalcPMassE},
        {LanguageButton::CalcNMassE, BtnCalcNMassE}, {LanguageButton::CalcEMassE, BtnCalcEMassE},
        {LanguageButton::CalcEdE, BtnCalcEdE},       {LanguageButton::GetResult, BtnGetResult},
    };
    for (const auto& [key, button] : buttons)
        button->setText(QString::fromUtf8(ButtonCaption(key, chinese)));
}

// Placed on the screen on the first showing; FormShow on every showing by
// the program (not when the window manager merely restores it).
void TFrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    const bool first = !shownBefore_;
    if (first) {
        shownBefore_ = true;
        PlaceOnScreen(*this);
        Box(BoxId::Name)->setFocus(Qt::OtherFocusReason);
    }
    Run(&TFrmMain::FormShow);
    // Typing replaces the name, as after every later focus by Tab.
    if (first)
        Box(BoxId::Name)->selectAll();
}

// The user's decimal separator, read again when the locale changes; the
// boxes show it from the next command on.
void TFrmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LocaleChange)
        calculator_.SetNumberFormat(UsersNumberFormat());
}

} // namespace nuklidor
