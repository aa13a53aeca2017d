#include "Services.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

#include "Desktop.h"
#include "Twips.h"

namespace ui {

namespace {
std::function<void()>& endHook() {
    static std::function<void()> hook;
    return hook;
}
}  // namespace

void initApplication(QApplication& app) {
    // The program speaks Russian only, the toolkit's own texts too (the
    // buttons of a message box, a text box's menu), whatever the locale.
    auto* toolkit = new QTranslator(&app);
    if (toolkit->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(toolkit);
    installFontSubstitutions();
    // One look on every desktop: the grey of the design's windows and buttons.
    app.setStyle(QStyleFactory::create("Fusion"));
    QPalette pal = app.style()->standardPalette();
    const QColor face = vbColor(0x00C0C0C0);
    pal.setColor(QPalette::Window, face);
    pal.setColor(QPalette::Button, face);
    app.setPalette(pal);
    app.setFont(designFont("MS Sans Serif", 8.25));
}

Answer askYesNo(const QString& prompt, const QString& title) {
    QMessageBox box(QMessageBox::Question, title, prompt, QMessageBox::Yes | QMessageBox::No);
    box.setObjectName("MsgBox");
    box.setDefaultButton(QMessageBox::Yes);
    box.setWindowModality(Qt::ApplicationModal);
    // Like every window but the main one: a fixed border without minimise or
    // maximise button, and never left minimised over the window it blocks.
    askForBorder(&box, Border::FixedToolWindow);
    keepNormalState(&box);
    keepModalWindowOnTop();
    QPointer<QWidget> below = QApplication::activeWindow();
    const bool yes = box.exec() == QMessageBox::Yes;
    // The window that asked takes the input again, as after any modal window.
    if (below && below->isVisible()) below->activateWindow();
    return yes ? Answer::Yes : Answer::No;
}

void endProgram() {
    if (endHook()) {
        endHook()();
        return;
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

void setEndProgramHook(std::function<void()> hook) { endHook() = std::move(hook); }

}  // namespace ui
