// The window's controls, built in code at fixed positions (96 DPI) that
// users and the help file know.
#include "check_mark_style.h"
#include "labelled_box.h"
#include "main_window.h"
#include "print_area.h"
#include "product_notice.h"
#include "push_button.h"
#include "result_announcer.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSizeGrip>
#include <QStatusBar>

namespace nuklidor {

namespace {

// Boxes are 20 high and buttons 25. The client width is the print group's right edge, 776 + 521 =
// 1297. Both groups and the client area share the 609 height, and the status bar's height feeds
// the window size.
constexpr int kBoxHeight = 20;
constexpr int kButtonHeight = 25;
constexpr int kClientWidth = 1297;
constexpr int kGroupsHeight = 609;
constexpr int kStatusBarHeight = 19;

// One box's place in its group's own coordinates; its height always comes from kBoxHeight.
struct BoxPlace {
    BoxId box;
    int left, top, width;
};

// The left group's boxes; their tab order is set separately.
constexpr BoxPlace kParameterBoxes[] = {
    {BoxId::Name, 8, 40, 161},         {BoxId::PNum, 8, 80, 161},
    {BoxId::PerP, 8, 120, 161},        {BoxId::NNum, 8, 160, 161},
    {BoxId::PerN, 8, 200, 161},        {BoxId::ElecCount, 8, 240, 161},
    {BoxId::ElecPerMass, 8, 280, 161}, {BoxId::TotalMass, 8, 320, 161},
    {BoxId::ProtonE, 496, 40, 265},    {BoxId::NE, 496, 80, 265},
    {BoxId::EE, 496, 120, 265},        {BoxId::TotalE, 496, 160, 265},
    {BoxId::EdE, 496, 200, 265},       {BoxId::PMass, 496, 240, 265},
    {BoxId::NMass, 496, 280, 265},     {BoxId::EMass, 496, 320, 265},
    {BoxId::DE, 496, 360, 265},
};

// The converter row shares top 48 with its two buttons, so it reads left to right: EJ box 8–193,
// the buttons 200–337 and 344–483, then the EeV box 496–737. All of it fits inside the group's 745
// width.
constexpr BoxPlace kConverterBoxes[] = {
    {BoxId::EJ, 8, 48, 185},
    {BoxId::EeV, 496, 48, 241},
};

// The captions here carry Chinese characters and an ellipsis as UTF-8 literals, which must be
// decoded as UTF-8 to show correctly.
QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A menu is named by its title without the accelerator's mark.
void NameAfterTitle(QMenu* menu) {
    // The title is copied first because QString::remove changes the string it is called on;
    // "文件&File" becomes "文件File".
    menu->setAccessibleName(QString(menu->title()).remove(u'&'));
}

} // namespace

// Bind registers the widget with boxes_, through which calculator_ and Box() reach it. Every box
// must be created this way before SetTabOrder, ConnectNameBox or the announcer ask Box() for it,
// which is why the constructor builds the groups first.
LabelledBox* TFrmMain::CreateBox(BoxId box, QWidget* parent, int left, int top, int width) {
    auto* widget = new LabelledBox(QString::fromUtf8(BindingOf(box).boxName), parent);
    widget->setGeometry(left, top, width, kBoxHeight);
    boxes_.Bind(box, widget);
    return widget;
}

// A click goes through Run, so each handler is guarded and what it changed is announced. Buttons
// given no text here get their captions from ApplyTexts at the first showing.
QPushButton* TFrmMain::CreateButton(const char* name, QWidget* parent, QRect geometry,
                                    void (TFrmMain::*handler)()) {
    auto* button = new PushButton(parent);
    button->setObjectName(Text(name));
    button->setGeometry(geometry);
    connect(button, &QPushButton::clicked, this, [this, handler] { Run(handler); });
    return button;
}

// As with buttons, a triggered entry reaches its handler only through Run.
QAction* TFrmMain::CreateMenuEntry(QMenu* menu, const char* name, const QString& caption,
                                   void (TFrmMain::*handler)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(Text(name));
    connect(action, &QAction::triggered, this, [this, handler] { Run(handler); });
    return action;
}

// The groups stand at fixed places on a client area of fixed size. A
// window smaller than that (a small screen, a large scale) scrolls it, with
// scroll bars only then, so every control stays within reach; Tab scrolls
// the control it reaches into view.
void TFrmMain::CreateClientArea() {
    // The scroller takes no focus, so Tab passes straight to the controls. Because the client has
    // a fixed size, scroll bars appear only when the viewport is smaller than 1297 × 609.
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("ClientScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setBackgroundRole(QPalette::Button);
    client_ = new QWidget;
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setFixedSize(kClientWidth, kGroupsHeight);
    client_->setBackgroundRole(QPalette::Button);
    scroller->setWidget(client_);
    setCentralWidget(scroller);
}

void TFrmMain::CreateMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMnu"));
    bar->setAccessibleName(Text("主菜单Main Menu"));

    MnuFile = bar->addMenu(Text("文件&File"));
    MnuFile->setObjectName(QStringLiteral("MnuFile"));
    MnuExit = CreateMenuEntry(MnuFile, "MnuExit", Text("退出本软件&Exit"), &TFrmMain::MnuExitClick);

    MnuSetup = bar->addMenu(Text("设置&Setup"));
    MnuSetup->setObjectName(QStringLiteral("MnuSetup"));
    // Each time the menu opens, MnuSetupClick sets the two check marks from FChinese.
    connect(MnuSetup, &QMenu::aboutToShow, this, [this] { Run(&TFrmMain::MnuSetupClick); });
    MnuChinese = CreateMenuEntry(MnuSetup, "MnuChinese", Text("中文界面Chinese"),
                                 &TFrmMain::MnuChineseClick);
    MnuEnglish = CreateMenuEntry(MnuSetup, "MnuEnglish", Text("英文界面English"),
                                 &TFrmMain::MnuEnglishClick);
    // Triggering a checkable entry toggles it. The language handlers then set both marks
    // themselves, so exactly one stays checked.
    MnuChinese->setCheckable(true);
    MnuEnglish->setCheckable(true);
    // The style is parented to the menu and is destroyed with it.
    MnuSetup->setStyle(new CheckMarkStyle(MnuSetup));

    MnuNuclide = bar->addMenu(Text("核素&Nuclide"));
    MnuNuclide->setObjectName(QStringLiteral("MnuNuclide"));
    MnuNuclideData = CreateMenuEntry(MnuNuclide, "MnuNuclideData", Text("核素数据&Data…"),
                                     &TFrmMain::MnuNuclideDataClick);
    // F2, F3 and F4 open the data, chart and reaction windows without opening the menu.
    MnuNuclideData->setShortcut(QKeySequence(Qt::Key_F2));
    MnuNuclideChart = CreateMenuEntry(MnuNuclide, "MnuNuclideChart", Text("核素图&Chart…"),
                                      &TFrmMain::MnuNuclideChartClick);
    MnuNuclideChart->setShortcut(Qt::Key_F3);
    MnuReaction = CreateMenuEntry(MnuNuclide, "MnuReaction", Text("反应能量&Reaction…"),
                                  &TFrmMain::MnuReactionClick);
    MnuReaction->setShortcut(Qt::Key_F4);

    MnuHelp = bar->addMenu(Text("帮助&Help"));
    MnuHelp->setObjectName(QStringLiteral("MnuHelp"));
    MnuContent = CreateMenuEntry(MnuHelp, "MnuContent", Text("帮助主题&Content"),
                                 &TFrmMain::MnuContentClick);
    MnuWeb = CreateMenuEntry(MnuHelp, "MnuWeb", Text("访问本软件网站&Web"), &TFrmMain::MnuWebClick);
    MnuHelp->addSeparator()->setObjectName(QStringLiteral("N1"));
    MnuAbout =
        CreateMenuEntry(MnuHelp, "MnuAbout", Text("关于本软件&About"), &TFrmMain::MnuAboutClick);
    for (QMenu* menu : {MnuFile, MnuSetup, MnuHelp})
        NameAfterTitle(menu);
}

void TFrmMain::CreateParameterGroup() {
    // Boxes stand at left 8 (width 161) and left 496 (width 265), ending at 761 inside the group's
    // 769. The calculation buttons use the column between them, 176–489.
    GroupBox1 = new QGroupBox(Text("原子参数和计算区Atom Args and Calc Area"), client_);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(0, 0, 769, kGroupsHeight);
    for (const BoxPlace& place : kParameterBoxes)
        CreateBox(place.box, GroupBox1, place.left, place.top, place.width);

    // Each calculation button shares its top with a box row: 40, 80, 160, 200 and 240.
    BtnCalcE = CreateButton("BtnCalcE", GroupBox1, {176, 40, 313, kButtonHeight},
                            &TFrmMain::BtnCalcEClick);
    BtnCalcPMassE = CreateButton("BtnCalcPMassE", GroupBox1, {176, 80, 313, kButtonHeight},
                                 &TFrmMain::BtnCalcPMassEClick);
    BtnCalcNMassE = CreateButton("BtnCalcNMassE", GroupBox1, {176, 160, 313, kButtonHeight},
                                 &TFrmMain::BtnCalcNMassEClick);
    BtnCalcEdE = CreateButton("BtnCalcEdE", GroupBox1, {176, 200, 313, kButtonHeight},
                              &TFrmMain::BtnCalcEdEClick);
    BtnCalcEMassE = CreateButton("BtnCalcEMassE", GroupBox1, {176, 240, 313, kButtonHeight},
                                 &TFrmMain::BtnCalcEMassEClick);
    BtnSample = CreateButton("BtnSample", GroupBox1, {8, 352, 161, kButtonHeight},
                             &TFrmMain::BtnSampleClick);
    BtnSample->setText(Text("数据例子Datas Sample"));
}

void TFrmMain::CreateConverterGroup() {
    // The converter is a child of GroupBox1, so CreateParameterGroup must run first. At top 496
    // and height 105 it ends at 601, within the 609-high group.
    GroupBox3 = new QGroupBox(Text("能量与电子伏特换算E(J) To E(eV)"), GroupBox1);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    GroupBox3->setGeometry(8, 496, 745, 105);
    // A group inside another would otherwise be named after the outer title.
    GroupBox3->setAccessibleName(GroupBox3->title());
    for (const BoxPlace& place : kConverterBoxes)
        CreateBox(place.box, GroupBox3, place.left, place.top, place.width);
    BtnEJ2Eev = CreateButton("BtnEJ2Eev", GroupBox3, {200, 48, 137, kButtonHeight},
                             &TFrmMain::BtnEJ2EevClick);
    BtnEJ2Eev->setText(QStringLiteral("EJ -> EeV"));
    BtnEeV2EJ = CreateButton("BtnEeV2EJ", GroupBox3, {344, 48, 139, kButtonHeight},
                             &TFrmMain::BtnEeV2EJClick);
    BtnEeV2EJ->setText(QStringLiteral("EeV -> EJ"));
}

void TFrmMain::CreatePrintGroup() {
    GroupBox2 = new QGroupBox(Text("数据打印区Data Print Area"), client_);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(776, 0, 521, kGroupsHeight);

    // The print area starts with one line so it is never empty at start-up.
    Memo = new PrintArea(GroupBox2);
    Memo->setGeometry(8, 24, 505, 417);
    Memo->setAccessibleName(GroupBox2->title());
    Memo->AddLine("就绪");

    BtnPrint = CreateButton("BtnPrint", GroupBox2, {288, 448, 225, kButtonHeight},
                            &TFrmMain::BtnPrintClick);
    BtnPrint->setText(Text("打印Print Datas"));
    BtnGetResult = CreateButton("BtnGetResult", GroupBox2, {8, 448, 265, kButtonHeight},
                                &TFrmMain::BtnGetResultClick);
    ChkAutoClear = new QCheckBox(Text("自动清除以前的结果AutoClear Old Results"), GroupBox2);
    ChkAutoClear->setObjectName(QStringLiteral("ChkAutoClear"));
    ChkAutoClear->setGeometry(8, 480, 265, 17);
    // Checked by default, so Get Result replaces the earlier text unless the user unchecks it.
    ChkAutoClear->setChecked(true);
    BtnClear = CreateButton("BtnClear", GroupBox2, {288, 488, 225, kButtonHeight},
                            &TFrmMain::BtnClearClick);
    BtnClear->setText(Text("清空Clear"));
}

void TFrmMain::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    // Fixed at the same 19 that SetWindowSize adds below the groups.
    bar->setFixedHeight(kStatusBarHeight);
    bar->setSizeGripEnabled(true);
    bar->setAccessibleName(Text("状态栏Status Bar"));
    // The grip is looked up among the bar's children and named only if one is found.
    if (auto* grip = bar->findChild<QSizeGrip*>())
        grip->setAccessibleName(Text("调整窗口大小Size Grip"));
    StatusPanel1 = new QLabel(Text("就绪"), bar);
    StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    StatusPanel1->setFixedWidth(150);
    StatusPanel2 = new QLabel(UsualNotice(), bar);
    StatusPanel2->setObjectName(QStringLiteral("StatusPanel2"));
    StatusPanel2->setMinimumWidth(50);
    // A panel is named by what it shows, and says what it is.
    StatusPanel1->setAccessibleDescription(Text("状态Status"));
    StatusPanel2->setAccessibleDescription(Text("提示Notice"));
    bar->addWidget(StatusPanel1);
    // Stretch 1 gives the notice panel all the width left after the fixed 150 of the status panel.
    bar->addWidget(StatusPanel2, 1);
    // Outside the bar's layout: it draws nothing and is only heard.
    announcer_ = new ResultAnnouncer(
        [this] {
            // Each call reads every bound box's current caption and text, so the announcer
            // compares live contents. It relies on all boxes existing before the first call.
            std::vector<ResultAnnouncer::Box> boxes;
            for (const BoxBinding& row : kBoxBindings)
                boxes.emplace_back(Box(row.box)->Caption(), Box(row.box)->text());
            return boxes;
        },
        bar);
}

// Tab moves through the left group in a fixed order of its own, not in
// screen order, then through the converter and the print area.
void TFrmMain::SetTabOrder() {
    // A later widget in this list is reached by Tab from the one before it; moving an entry
    // changes only the keyboard order, not the layout.
    QWidget* const order[] = {
        Box(BoxId::Name),
        Box(BoxId::PNum),
        Box(BoxId::PerP),
        Box(BoxId::NNum),
        Box(BoxId::PerN),
        BtnCalcE,
        Box(BoxId::ProtonE),
        Box(BoxId::NE),
        Box(BoxId::EE),
        Box(BoxId::TotalE),
        Box(BoxId::EdE),
        Box(BoxId::PMass),
        Box(BoxId::NMass),
        Box(BoxId::DE),
        BtnCalcPMassE,
        BtnCalcNMassE,
        BtnSample,
        Box(BoxId::TotalMass),
        Box(BoxId::ElecCount),
        Box(BoxId::ElecPerMass),
        Box(BoxId::EMass),
        BtnCalcEMassE,
        BtnCalcEdE,
        Box(BoxId::EJ),
        Box(BoxId::EeV),
        BtnEeV2EJ,
        BtnEJ2Eev,
        Memo,
        BtnPrint,
        BtnGetResult,
        ChkAutoClear,
        BtnClear,
    };
    // Each neighbouring pair is chained, so the 32 widgets take 31 calls. Starting at 1 keeps
    // order[i - 1] in range.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// The groups fill a client area 1297 wide and 609 high below the menu bar,
// with the status bar's 19 beneath. Nothing is anchored: a resize moves
// only the status bar.
void TFrmMain::SetWindowSize() {
    // The width equals the client width. The height adds the menu bar's hinted height to 609 + 19;
    // a 21-high menu bar, for example, gives 649.
    resize(kClientWidth, menuBar()->sizeHint().height() + kGroupsHeight + kStatusBarHeight);
}

} // namespace nuklidor
