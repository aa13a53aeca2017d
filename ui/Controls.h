#pragma once
// The controls of a window, placed in twips and named as in the design.
// Windowed controls are child widgets of their Form, stacked in the order they
// were created; windowless ones (labels, images, lines, shapes) are painted by
// the Form beneath them. All of them lie above the window's persistent drawing.

#include <QCursor>
#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdint>
#include <optional>
#include <utility>

#include "Form.h"
#include "Twips.h"

namespace ui {

// What every control shares: its design name and index, for tests and the
// snapshot tool, which find controls by name ("Label6(1)").
class Control {
public:
    // self: the control's widget, or nullptr for a windowless control.
    Control(QWidget* self, const QString& kind, const QString& name, int index);
    virtual ~Control() = default;
    QString designName() const { return name_; }
    int Index() const { return index_; }
    // "Label6(1)" or "Label1".
    static QString fullName(const QString& name, int index);
    // One line for the snapshot tool: place and size in twips, text, colours, visibility.
    virtual QString describe() const;

protected:
    QWidget* self_;

private:
    QString kind_;
    QString name_;
    int index_;
};

enum class Align { Left, Right, Center };

// A windowless control: it has no widget of its own. Its window paints the
// windowless controls in the order they were created, beneath every windowed
// control (text boxes, buttons, options), and passes the mouse on to those
// that take it. Geometry is in the window's pixels.
class Graphic : public QObject, public Control {
    Q_OBJECT
public:
    Graphic(Form* form, const QString& kind, const QString& name, int index);
    ~Graphic() override;
    Form* form() const { return form_; }
    QRect geometry() const { return geometry_; }
    QRect rect() const { return QRect(QPoint(0, 0), geometry_.size()); }
    QPoint pos() const { return geometry_.topLeft(); }
    QSize size() const { return geometry_.size(); }
    int x() const { return geometry_.x(); }
    int y() const { return geometry_.y(); }
    int width() const { return geometry_.width(); }
    int height() const { return geometry_.height(); }
    void setGeometry(const QRect& r);
    void move(int x, int y) { setGeometry(QRect(QPoint(x, y), geometry_.size())); }
    void setVisible(bool on);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool isHidden() const { return hidden_; }
    // Shown, and its window on the screen.
    bool isVisible() const;
    QString describe() const override;

    // Paints the control in its own pixels; the painter is clipped to its box.
    virtual void paint(QPainter& p) const = 0;
    // Whether the mouse over the control reaches it (or passes to what lies beneath).
    virtual bool takesMouse() const { return false; }
    // A mouse event of the window, at `local` in the control's own pixels.
    virtual void mouse(const QMouseEvent& e, QPointF local);

protected:
    void update();
    // Sets one of the control's properties and repaints it.
    template <class T, class V>
    void set(T& property, V&& value) {
        property = std::forward<V>(value);
        update();
    }

private:
    Form* form_;
    QRect geometry_;
    bool hidden_ = false;
};

// Where the mouse must go to reach a control: its own widget, or the window of
// a windowless one, and the point there that is `local` in the control's own
// pixels (its centre when none is given). For tests and the snapshot tool.
struct MouseSpot {
    QWidget* widget = nullptr;
    QPoint at;
};
MouseSpot mouseSpot(QObject* control, std::optional<QPoint> local = std::nullopt);

// Caption wraps over several lines where it is long. Transparent labels show
// the window (and its drawing) through.
class Label : public Graphic {
    Q_OBJECT
public:
    Label(Form* form, const QString& name, int left, int top, int width, int height, int index = -1);
    void setCaption(const QString& c);
    QString caption() const { return caption_; }
    // The caption as given, whatever the label does to show it.
    void setText(const QString& c) { setCaption(c); }
    QString text() const { return caption_; }
    void setBackColor(std::uint32_t bgr);
    std::uint32_t backColor() const { return back_; }
    void setTransparent(bool transparent);
    bool isTransparent() const { return transparent_; }
    void setForeColor(std::uint32_t bgr);
    std::uint32_t foreColor() const { return fore_; }
    void setDesignFont(const QString& name, double points, bool bold = false, bool italic = false);
    const QFont& font() const { return font_; }
    void setAlignment(Align a);
    Qt::Alignment alignment() const { return align_; }
    void setBorder(bool single);
    void setWordWrap(bool on);
    bool wordWrap() const { return wrap_; }
    // The box inside the border, where the caption goes.
    QRect contentsRect() const;
    // The mouse pointer while it is over the label.
    void setCursor(const QCursor& c);
    const QCursor* cursor() const { return cursor_ ? &*cursor_ : nullptr; }
    QString describe() const override;

    void paint(QPainter& p) const override;
    bool takesMouse() const override { return true; }
    void mouse(const QMouseEvent& e, QPointF local) override;

Q_SIGNALS:
    void Click();
    void DblClick();
    // Button: 1 left, 2 right, 4 middle (summed); X and Y in twips.
    void MouseMove(int Button, int Shift, float X, float Y);

private:
    QString caption_;
    QString shown_;
    QFont font_;
    std::uint32_t fore_ = 0x00000000;
    std::uint32_t back_ = 0x00C0C0C0;
    bool transparent_ = false;
    Qt::Alignment align_ = Qt::AlignLeft | Qt::AlignTop;
    bool wrap_ = true;
    bool border_ = false;
    std::optional<QCursor> cursor_;
    bool pressed_ = false;
};

// A one-line text box. KeyPress carries the character code (13 for Enter);
// LostFocus comes when the user moves the focus to another control of the
// window (Tab, Shift+Tab, the mouse, an access key).
class TextBox : public QLineEdit, public Control {
    Q_OBJECT
public:
    TextBox(Form* form, const QString& name, int left, int top, int width, int height, int index = -1);
    void setLocked(bool locked) { setReadOnly(locked); }
    bool locked() const { return isReadOnly(); }
    void setDesignFont(const QString& name, double points, bool bold = false, bool italic = false);
    void setAlignment(Align a);
    QString describe() const override;

Q_SIGNALS:
    void KeyPress(int KeyAscii);
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// A multi-line text box with a vertical scroll bar.
class MultiTextBox : public QPlainTextEdit, public Control {
    Q_OBJECT
public:
    MultiTextBox(Form* form, const QString& name, int left, int top, int width, int height, int index = -1);
    void setText(const QString& t) { setPlainText(t); }
    QString text() const { return toPlainText(); }
    void setLocked(bool locked) { setReadOnly(locked); }
    void setBackColor(std::uint32_t bgr);
    void setForeColor(std::uint32_t bgr);
    void setDesignFont(const QString& name, double points, bool bold = false, bool italic = false);
    QString describe() const override;
};

class CommandButton : public QPushButton, public Control {
    Q_OBJECT
public:
    CommandButton(Form* form, const QString& name, const QString& caption, int left, int top, int width,
                  int height, int index = -1);
    void setDesignFont(const QString& name, double points, bool bold = false, bool italic = false);
    QString describe() const override;

Q_SIGNALS:
    void Click();

protected:
    // Enter on a focused button presses it, as Space does.
    void keyPressEvent(QKeyEvent* e) override;
    // A click gives the button the focus before it presses it.
    void mousePressEvent(QMouseEvent* e) override;
};

// Option buttons of one window form one group: selecting one deselects the
// others. Click comes when the user selects it.
class OptionButton : public QRadioButton, public Control {
    Q_OBJECT
public:
    OptionButton(Form* form, const QString& name, int left, int top, int width, int height, int index = -1);
    void setValue(bool v) { setChecked(v); }
    bool value() const { return isChecked(); }
    QString describe() const override;

Q_SIGNALS:
    void Click();

protected:
    // Without a caption the whole box reacts, not the round indicator alone.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// Interval in milliseconds and an enabled switch; switching off and on
// restarts the interval. Ticks come while the window is loaded, also while a
// modal show above it is pending.
class Timer : public QObject, public Control {
    Q_OBJECT
public:
    Timer(Form* form, const QString& name, int intervalMs, bool enabled, int index = -1);
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    void setInterval(int ms);
    int interval() const { return interval_; }
    // Delivers one tick now, as the interval running out would (for tests).
    void fire();
    void stop();
    QString describe() const override;

Q_SIGNALS:
    void Tick();

private:
    void restart();
    QTimer timer_;
    int interval_;
    bool enabled_;
};

// A bitmap, stretched to the box or drawn at its natural size from the top left.
class Image : public Graphic {
    Q_OBJECT
public:
    Image(Form* form, const QString& name, int left, int top, int width, int height, int index = -1);
    // A picture the program keeps for its whole run: the image is painted from
    // that one copy (a stretched one from one stretched copy per size).
    void setPicture(const QImage& kept);
    const QImage& picture() const { return picture_; }
    void setStretch(bool on);
    // A plain black frame, one pixel wide unless set otherwise.
    void setBorder(bool single);
    void setLineWidth(int px);
    // Fills the box beneath the picture (transparent unless set).
    void setBackColor(std::uint32_t bgr);
    QRect contentsRect() const;
    QString describe() const override;
    void paint(QPainter& p) const override;

private:
    QImage picture_;
    bool stretch_ = false;
    bool border_ = false;
    int lineWidth_ = 1;
    std::optional<std::uint32_t> back_;
};

// A straight line control from (x1, y1) to (x2, y2) in twips.
class Line : public Graphic {
    Q_OBJECT
public:
    Line(Form* form, const QString& name, int x1, int y1, int x2, int y2, std::uint32_t bgr = 0,
         int widthPx = 1, int index = -1);
    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    void setColor(std::uint32_t bgr);
    std::uint32_t color() const { return color_; }
    int borderWidth() const { return width_; }
    QString describe() const override;
    void paint(QPainter& p) const override;

private:
    int x1_, y1_, x2_, y2_;
    std::uint32_t color_;
    int width_;
};

// A rectangle: filled or not, with or without a border of a given width.
class Shape : public Graphic {
    Q_OBJECT
public:
    Shape(Form* form, const QString& name, int left, int top, int width, int height, int index = -1);
    void setFill(std::uint32_t bgr);  // solid fill
    void setNoFill();                 // transparent inside
    void setBorderLine(std::uint32_t bgr, int widthPx);
    void setNoBorder();
    // Width in twips; the left edge stays.
    void setWidthTwips(float w);
    float widthTwips() const { return widthTw_; }
    QString describe() const override;
    void paint(QPainter& p) const override;

private:
    float widthTw_;
    bool filled_ = false;
    std::uint32_t fill_ = 0x00FFFFFF;
    bool border_ = true;
    std::uint32_t borderColor_ = 0;
    int borderWidth_ = 1;
};

}  // namespace ui
