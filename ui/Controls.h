#pragma once
// The controls of a window, placed in twips and named as in the design.
// Each is a child widget of its Form; controls created later stack above
// earlier ones, and all of them above the window's persistent drawing.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdint>

#include "Form.h"
#include "Twips.h"

namespace ui {

// What every control shares: its design name and index, for tests and the
// snapshot tool, which find controls by name ("Label6(1)").
class Control {
public:
    Control(QWidget* self, const QString& kind, const QString& name, int index);
    virtual ~Control() = default;
    QString kind() const { return kind_; }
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

// Caption wraps over several lines where it is long. Transparent labels show
// the window (and its drawing) through.
class Label : public QLabel, public Control {
    Q_OBJECT
public:
    Label(Form* form, const QString& name, int left, int top, int width, int height, int index = -1);
    void setCaption(const QString& c);
    QString caption() const { return caption_; }
    // The caption as given, whatever the label does to show it.
    void setText(const QString& c) { setCaption(c); }
    QString text() const { return caption_; }
    void setBackColor(std::uint32_t bgr);
    void setTransparent(bool transparent);
    void setForeColor(std::uint32_t bgr);
    void setDesignFont(const QString& name, double points, bool bold = false, bool italic = false);
    void setAlignment(Align a);
    void setBorder(bool single);
    void setWordWrap(bool on) { QLabel::setWordWrap(on); }
    QString describe() const override;

Q_SIGNALS:
    void Click();
    void DblClick();
    // Button: 1 left, 2 right, 4 middle (summed); X and Y in twips.
    void MouseMove(int Button, int Shift, float X, float Y);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QString caption_;
    bool pressed_ = false;
};

// A one-line text box. KeyPress carries the character code (13 for Enter);
// LostFocus comes when the focus moves to another control of the window.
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
    CommandButton(Form* form, const QString& name, const QString& caption, int left, int top, int width, int height, int index = -1);
    void setDesignFont(const QString& name, double points, bool bold = false, bool italic = false);
    QString describe() const override;

Q_SIGNALS:
    void Click();

protected:
    // Enter on a focused button presses it, as Space does.
    void keyPressEvent(QKeyEvent* e) override;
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
class Image : public QLabel, public Control {
    Q_OBJECT
public:
    Image(Form* form, const QString& name, int left, int top, int width, int height, int index = -1);
    void setPicture(const QPixmap& p);
    // A picture the program keeps for its whole run: converted for the screen
    // once, so that every later showing shares that one copy.
    void setPicture(const QImage& kept);
    void setStretch(bool on);
    void setBorder(bool single);
    QString describe() const override;

private:
    bool stretch_ = false;
};

// A straight line control from (x1, y1) to (x2, y2) in twips.
class Line : public QWidget, public Control {
    Q_OBJECT
public:
    Line(Form* form, const QString& name, int x1, int y1, int x2, int y2, std::uint32_t bgr = 0, int widthPx = 1, int index = -1);
    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    void setColor(std::uint32_t bgr);
    std::uint32_t color() const { return color_; }
    int borderWidth() const { return width_; }
    QString describe() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int x1_, y1_, x2_, y2_;
    std::uint32_t color_;
    int width_;
};

// A rectangle: filled or not, with or without a border of a given width.
class Shape : public QWidget, public Control {
    Q_OBJECT
public:
    Shape(Form* form, const QString& name, int left, int top, int width, int height, int index = -1);
    void setFill(std::uint32_t bgr);       // solid fill
    void setNoFill();                     // transparent inside
    void setBorderLine(std::uint32_t bgr, int widthPx);
    void setNoBorder();
    // Width in twips; the left edge stays.
    void setWidthTwips(float w);
    float widthTwips() const { return widthTw_; }
    QString describe() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    float widthTw_;
    bool filled_ = false;
    std::uint32_t fill_ = 0x00FFFFFF;
    bool border_ = true;
    std::uint32_t borderColor_ = 0;
    int borderWidth_ = 1;
};

}  // namespace ui
