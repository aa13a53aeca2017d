#include "Form1.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include "GlobeIcon.h"
#include "Services.h"
#include "Twips.h"
#include "bench/Open.h"
#include "charts/Open.h"
#include "info/Open.h"
#include "selection/Open.h"

Form1::Form1(kv::Module1& m) : QMainWindow(nullptr), m_(m) {
    setObjectName("Form1");
    setWindowTitle(QStringLiteral("Кварилон  \" Исследование характеристик ЛАНС \""));
    setWindowIcon(assets::globeIcon());

    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setAutoFillBackground(true);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, ui::vbColor(0x00FF0000));
    client->setPalette(pal);
    setCentralWidget(client);

    QMenuBar* bar = menuBar();
    mnuKonst = bar->addMenu(QStringLiteral("&Конструкция"));
    mnuKonst->setObjectName("mnuKonst");
    MnuDPR = item(mnuKonst, "MnuDPR", QStringLiteral("Серия ДП&Р"), &Form1::MnuDPR_Click);
    MnuDPM = item(mnuKonst, "MnuDPM", QStringLiteral("Серия ДП&М"), &Form1::MnuDPM_Click);
    mnuParam = bar->addMenu(QStringLiteral("&Параметры"));
    mnuParam->setObjectName("mnuParam");
    smnuSel = item(mnuParam, "smnuSel", QStringLiteral("&Выбор двигателя"), &Form1::smnuSel_Click);
    sep = mnuParam->addSeparator();
    sep->setObjectName("sep");
    smnuTECH = item(mnuParam, "smnuTECH", QStringLiteral("&Технические данные ЛАНС"), &Form1::smnuTECH_Click);
    mnuSchem = topItem("mnuSchem", QStringLiteral("&Схема"), &Form1::mnuSchem_Click);
    mnuHarak = topItem("mnuHarak", QStringLiteral("&Эксперимент"), &Form1::mnuHarak_Click);
    mnuGraph = bar->addMenu(QStringLiteral("&Характеристики"));
    mnuGraph->setObjectName("mnuGraph");
    smnuRab = item(mnuGraph, "smnuRab", QStringLiteral("&Рабочие характеристики"), &Form1::smnuRab_Click);
    smnuMec =
        item(mnuGraph, "smnuMec", QStringLiteral("&Механические характеристики"), &Form1::smnuMec_Click);
    smnuReg =
        item(mnuGraph, "smnuReg", QStringLiteral("Р&егулировочные характеристики"), &Form1::smnuReg_Click);
    mnuAbout = topItem("mnuAbout", QStringLiteral("&О Программе"), &Form1::mnuAbout_Click);
    mnuExit = topItem("mnuExit", QStringLiteral("&Выход"), &Form1::mnuExit_Click);

    // Client area 10155 x 6135 twips under the menu bar, designed at 795, 1455.
    const QSize clientSize(ui::px(10155), ui::px(6135));
    client->setMinimumSize(1, 1);
    resize(clientSize.width(), clientSize.height() + bar->sizeHint().height());
    move(ui::px(795), ui::px(1455) - bar->sizeHint().height());
}

QAction* Form1::item(QMenu* menu, const char* name, const QString& caption, void (Form1::*handler)()) {
    return wire(menu->addAction(caption), name, handler);
}

QAction* Form1::topItem(const char* name, const QString& caption, void (Form1::*handler)()) {
    return wire(menuBar()->addAction(caption), name, handler);
}

QAction* Form1::wire(QAction* a, const char* name, void (Form1::*handler)()) {
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [this, handler] { choose(handler); });
    return a;
}

void Form1::choose(void (Form1::*handler)()) {
    if (choosing_) return;
    choosing_ = true;
    QMetaObject::invokeMethod(
        this, [this, handler] { runChosen(handler); }, Qt::QueuedConnection);
}

void Form1::runChosen(void (Form1::*handler)()) {
    // The bar lets go of an item of its own as on Escape: chosen by its access
    // key, the item would stay highlighted until a timer of the bar's runs. A
    // submenu's item has been let go of already.
    QMenuBar* bar = menuBar();
    if (bar->activeAction()) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &escape);
    }
    // Closed by its close box meanwhile, the main window has ended the program.
    if (isVisible()) (this->*handler)();
    choosing_ = false;
}

void Form1::Load() {
    Form_Load();
    show();
}

void Form1::Form_Load() {
    // The hidden window armed, then catalogue model 1 of series ДПР committed
    // (Set_Free, Set_Ser, Load_Mtr) and its derived quantities computed.
    m_.Start_Up();
}

void Form1::MnuDPR_Click() {
    m_.win.Sch_Ser = 0;
    info::openSchema(m_);
}

void Form1::MnuDPM_Click() {
    m_.win.Sch_Ser = 1;
    info::openSchema(m_);
}

void Form1::smnuSel_Click() { selection::openSel_Data(m_); }

void Form1::smnuTECH_Click() { selection::openTech_Data(m_); }

void Form1::mnuSchem_Click() { bench::openSchema2(m_); }

void Form1::mnuHarak_Click() { bench::openStend(m_); }

void Form1::smnuRab_Click() {
    m_.win.Chrct_Sel = 1;
    charts::openChrct_Wait(m_);
}

void Form1::smnuMec_Click() {
    m_.win.Chrct_Sel = 2;
    charts::openChrct_Wait(m_);
}

void Form1::smnuReg_Click() {
    m_.win.Chrct_Sel = 3;
    charts::openChrct_Wait(m_);
}

void Form1::mnuAbout_Click() { info::openAbout(m_); }

void Form1::mnuExit_Click() {
    if (ui::askYesNo(QStringLiteral("  Вы хотите закончить работу?  "), QStringLiteral("Выход")) ==
        ui::Answer::Yes)
        ui::endProgram();
}
