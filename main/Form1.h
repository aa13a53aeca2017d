#pragma once
// The main window: the blue client area under the menu through which every
// other window is reached.

#include <QMainWindow>

#include "Module1.h"

class QAction;
class QMenu;

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(kv::Module1& m);

    // Runs the start-up, then shows the window.
    void Load();

    QMenu* mnuKonst;
    QAction* MnuDPR;
    QAction* MnuDPM;
    QMenu* mnuParam;
    QAction* smnuSel;
    QAction* sep;
    QAction* smnuTECH;
    QAction* mnuSchem;
    QAction* mnuHarak;
    QMenu* mnuGraph;
    QAction* smnuRab;
    QAction* smnuMec;
    QAction* smnuReg;
    QAction* mnuAbout;
    QAction* mnuExit;

    void Form_Load();
    void MnuDPR_Click();
    void MnuDPM_Click();
    void smnuSel_Click();
    void smnuTECH_Click();
    void mnuSchem_Click();
    void mnuHarak_Click();
    void smnuRab_Click();
    void smnuMec_Click();
    void smnuReg_Click();
    void mnuAbout_Click();
    void mnuExit_Click();

private:
    // Runs an item's handler once the menu bar and its menus have finished
    // with the key or click that chose it, so that no item stays highlighted
    // while the window it opens is up. One choice at a time: another one
    // before that handler has returned is dropped, as the window it opens
    // would have taken the input.
    void choose(void (Form1::*handler)());
    void runChosen(void (Form1::*handler)());
    QAction* item(QMenu* menu, const char* name, const QString& caption, void (Form1::*handler)());
    QAction* topItem(const char* name, const QString& caption, void (Form1::*handler)());
    QAction* wire(QAction* a, const char* name, void (Form1::*handler)());
    kv::Module1& m_;
    bool choosing_ = false;
};
