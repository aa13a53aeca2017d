#pragma once
// A window of the program. Its constructor builds the controls in their
// designed state; Form_Load runs when it is shown; Unload removes it.

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <vector>

class QEventLoop;

namespace ui {

class Timer;

enum class Border {
    FixedToolWindow,  // narrow title bar, close box only, no task-bar entry
    None,             // neither caption nor control box: no title bar at all
};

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
    // The persistent surface, for tests and snapshots.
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

    template <class F, class... Args>
    static void show(Args&&... args) { showModal(new F(std::forward<Args>(args)...)); }
    using QWidget::show;

    // Called by Timer, so that unload stops every timer at once.
    void registerTimer(Timer* t);

protected:
    virtual void Form_Load() {}

    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    Border border_;
    std::uint32_t backColor_ = 0x00C0C0C0;  // the toolkit's button face
    std::uint32_t foreColor_ = 0x00000000;
    QImage surface_;
    bool loading_ = false;
    bool unloaded_ = false;
    QEventLoop* loop_ = nullptr;
    std::vector<QPointer<Timer>> timers_;
};

}  // namespace ui
