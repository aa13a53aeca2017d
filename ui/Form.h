#pragma once
// A window of the program. Its constructor builds the controls in their
// designed state; Form_Load runs when it is shown; Unload removes it.

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "Desktop.h"

class QEventLoop;

namespace ui {

class Graphic;
class Timer;

class Form : public QWidget {
    Q_OBJECT
public:
    Form(const QString& name, Border border);
    ~Form() override;

    // Client area in twips: designed position of its top-left corner and size.
    void setClientTwips(int left, int top, int width, int height);
    void setCaption(const QString& caption);
    QString caption() const;
    void setBackColor(std::uint32_t bgr);
    std::uint32_t backColor() const { return backColor_; }
    // Drawing colour of drawLine.
    void setForeColor(std::uint32_t bgr) { foreColor_ = bgr; }
    std::uint32_t foreColor() const { return foreColor_; }

    // A one-pixel solid segment in the fore colour between two points given in
    // twips, kept on the window's surface until unload, beneath the controls.
    // Points that are not finite draw nothing.
    void drawLine(float x1, float y1, float x2, float y2);
    // The persistent surface, for tests and snapshots; null until the first
    // drawing, which is when a window that draws needs it.
    const QImage& surface() const { return surface_; }

    // Removes the window: hides it, stops its timers and ends its modal show,
    // which then deletes it, once no handler of it is on the stack. Safe from
    // any handler, also from a load handler, and more than once.
    void Unload();
    bool isUnloaded() const { return unloaded_; }
    bool isLoadRunning() const { return loading_; }

    // Loads, displays and waits until the window has been unloaded. Takes
    // ownership of the window. Shows nest.
    static void showModal(Form* form);
    // How many modal shows have begun in this run: a handler can tell
    // whether a window came up while it ran.
    static std::uint64_t modalShows() { return modalShows_; }

    template <class F, class... Args>
    static void show(Args&&... args) {
        showModal(new F(std::forward<Args>(args)...));
    }
    using QWidget::show;

    // Called by Timer, so that unload stops every timer at once.
    void registerTimer(Timer* t);
    // Called by the windowless controls, which the window paints and passes
    // the mouse to.
    void addGraphic(Graphic* g);
    void removeGraphic(Graphic* g);

protected:
    virtual void Form_Load() {}

    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override { routeMouse(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { routeMouse(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { routeMouse(e); }
    void mouseMoveEvent(QMouseEvent* e) override { routeMouse(e); }

private:
    // The topmost shown windowless control under p that takes the mouse.
    Graphic* mouseTargetAt(QPoint p) const;
    // As for widgets: the control pressed on gets the moves and the release
    // until the last button is up; otherwise the one under the pointer.
    void routeMouse(QMouseEvent* e);
    void ensureSurface();

    Border border_;
    std::uint32_t backColor_ = 0x00C0C0C0;  // the toolkit's button face
    std::uint32_t foreColor_ = 0x00000000;
    QImage surface_;
    bool loading_ = false;
    bool unloaded_ = false;
    QEventLoop* loop_ = nullptr;
    std::vector<QPointer<Timer>> timers_;
    std::vector<Graphic*> graphics_;  // in the order they were created: the painting order
    QPointer<Graphic> grab_;
    bool ownCursor_ = false;
    static inline std::uint64_t modalShows_ = 0;
};

}  // namespace ui
