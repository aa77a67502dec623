#pragma once

#include "atom_calculator.h"
#include "widget_boxes.h"

#include <QMainWindow>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QCompleter;

namespace nuklidor {

class LabelledBox;
class NuclideChartWindow;
class NuclideCompleter;
class NuclideDataWindow;
class PrintArea;
class PrintJob;
class ReactionWindow;
class ResultAnnouncer;
class TAboutBox;

// The calculator's one working window: the value boxes and calculation
// buttons on the left, the print area on the right. Every handler is one
// call into the calculator plus what only a window can do.
class TFrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmMain(QWidget* parent = nullptr);
    ~TFrmMain() override;

    const TAtomData& Record() const { return calculator_.Record(); }
    bool IsChinese() const { return FChinese; }

    // Opens a document or an address with the desktop's associated
    // application; replaceable so tests can see what would be opened. A
    // replaced opener stands for a desktop that has an application for
    // everything; it says whether the application took the address.
    using UrlOpener = std::function<bool(const QUrl&)>;
    void SetUrlOpener(UrlOpener opener) { openUrl_ = std::move(opener); }

    // The About box, made by start-up after this window and living as long.
    void SetAboutBox(TAboutBox& aboutBox) { aboutBox_ = &aboutBox; }

    // The window's published handlers.
    void BtnCalcEClick();
    void BtnCalcPMassEClick();
    void BtnCalcNMassEClick();
    void BtnCalcEMassEClick();
    void BtnCalcEdEClick();
    void BtnEJ2EevClick();
    void BtnEeV2EJClick();
    void BtnSampleClick();
    void BtnGetResultClick();
    void BtnClearClick();
    void BtnPrintClick();
    void MnuExitClick();
    void MnuSetupClick();
    void MnuChineseClick();
    void MnuEnglishClick();
    void MnuContentClick();
    void MnuWebClick();
    void MnuAboutClick();
    void MnuNuclideDataClick();
    void MnuNuclideChartClick();
    void MnuReactionClick();
    // Opens the reaction window with a process typed in: "Fe-56(n,γ)".
    void ShowReaction(const QString& process);
    void FormShow();
    // The name box's list of nuclides: typing lists, choosing loads one.
    void EditNameTextEdited(const QString& text);
    // `state`: the chosen isomer's row in NuclideStates(); -1 the ground state.
    void EditNameNuclideChosen(int nuclide, const QString& name, int state = -1);

    // The help file beside the running executable.
    static QString HelpFilePath();

    // Controls, by the names the help and the tests use for them.
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QPushButton* BtnCalcE = nullptr;
    QPushButton* BtnCalcPMassE = nullptr;
    QPushButton* BtnCalcNMassE = nullptr;
    QPushButton* BtnCalcEMassE = nullptr;
    QPushButton* BtnCalcEdE = nullptr;
    QPushButton* BtnSample = nullptr;
    QPushButton* BtnEJ2Eev = nullptr;
    QPushButton* BtnEeV2EJ = nullptr;
    QPushButton* BtnPrint = nullptr;
    QPushButton* BtnGetResult = nullptr;
    QPushButton* BtnClear = nullptr;
    QCheckBox* ChkAutoClear = nullptr;
    PrintArea* Memo = nullptr;
    QMenu* MnuFile = nullptr;
    QMenu* MnuSetup = nullptr;
    QMenu* MnuNuclide = nullptr;
    QMenu* MnuHelp = nullptr;
    QAction* MnuExit = nullptr;
    QAction* MnuChinese = nullptr;
    QAction* MnuEnglish = nullptr;
    QAction* MnuNuclideData = nullptr;
    QAction* MnuContent = nullptr;
    QAction* MnuWeb = nullptr;
    QAction* MnuAbout = nullptr;
    QAction* MnuNuclideChart = nullptr;
    QAction* MnuReaction = nullptr;
    QLabel* StatusPanel1 = nullptr;
    QLabel* StatusPanel2 = nullptr;
    // Tells screen readers what each command changed.
    ResultAnnouncer* Announcer() const { return announcer_; }

    // The name box's completer; none until the first keystroke in the box.
    QCompleter* NameCompleter() const;

    // The chart of nuclides; none until it is first opened.
    NuclideChartWindow* ChartWindow() const { return chartWindow_; }

    // The labelled box of a record field.
    LabelledBox* Box(BoxId box) const { return boxes_.Widget(box); }

    // The nuclide data window; none until it is first opened.
    NuclideDataWindow* DataWindow() const { return dataWindow_; }

    // The reaction window; none until it is first opened.
    ReactionWindow* ReactionEnergyWindow() const { return reactionWindow_; }

signals:
    // A nuclide (a row of Nuclides()) chosen in the name box with its state
    // (a row of NuclideStates(): the ground state or an isomer), and the
    // interface language: the further windows follow both.
    void NuclideChosen(int nuclide, int state);
    void LanguageChosen(bool chinese);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateClientArea();
    void CreateMenus();
    void CreateParameterGroup();
    void CreateConverterGroup();
    void CreatePrintGroup();
    void CreateStatusBar();
    void SetTabOrder();
    void SetWindowSize();
    void ConnectNameBox();
    void ShowNuclideNotice();
    QStringList BoxTexts() const;
    void ChooseFromChart(int nuclide);

    void Run(void (TFrmMain::*handler)());
    LabelledBox* CreateBox(BoxId box, QWidget* parent, int left, int top, int width);
    QPushButton* CreateButton(const char* name, QWidget* parent, QRect geometry,
                              void (TFrmMain::*handler)());
    QAction* CreateMenuEntry(QMenu* menu, const char* name, const QString& caption,
                             void (TFrmMain::*handler)());
    void ApplyChineseTexts();
    void ApplyEnglishTexts();
    void ApplyTexts(bool chinese);
    bool OpenWithDesktop(const QString& path, const QString& mimeType);
    bool OpenUrl(const QUrl& url);
    void ShowHelpFileMissing(const QString& path);
    void ShowNoHelpViewer(const QString& htmlIndex);
    void ShowHelpNotice(const char* name, const QString& chinese, const QString& english,
                        const QString& path);

    QWidget* client_ = nullptr;
    WidgetBoxes boxes_;
    AtomCalculator calculator_{boxes_};
    bool FChinese = true;
    bool shownBefore_ = false;
    UrlOpener openUrl_;
    TAboutBox* aboutBox_ = nullptr;
    std::unique_ptr<PrintJob> printJob_;
    NuclideCompleter* nuclideCompleter_ = nullptr;
    ResultAnnouncer* announcer_ = nullptr;
    int chosenNuclide_ = -1; // the last nuclide chosen, and the name it gave
    QString chosenName_;
    QStringList chosenResults_; // every box as the choice left it
    double chosenDeltaE_ = 0;
    int chosenState_ = -1; // its state in NuclideStates()
    NuclideDataWindow* dataWindow_ = nullptr;
    NuclideChartWindow* chartWindow_ = nullptr;
    ReactionWindow* reactionWindow_ = nullptr;
};

} // namespace nuklidor
