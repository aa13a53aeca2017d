#include "Controls.h"

#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <qdrawutil.h>

namespace ui {

namespace {

QString hex(std::uint32_t bgr) {
    return QStringLiteral("0x%1").arg(bgr, 8, 16, QLatin1Char('0')).toUpper().replace("0X", "0x");
}

QString quoted(const QString& s) {
    QString t = s;
    t.replace('\\', "\\\\").replace('"', "\\\"").replace('\n', "\\n").replace('\r', "\\r");
    return '"' + t + '"';
}

// Geometry in twips, as "left,top width x height".
QString place(const QRect& g) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(g.x() * TwipsPerPixel)
        .arg(g.y() * TwipsPerPixel)
        .arg(g.width() * TwipsPerPixel)
        .arg(g.height() * TwipsPerPixel);
}

void placeTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(px(left), px(top), px(width), px(height));
}

Qt::Alignment qtAlign(Align a) {
    switch (a) {
    case Align::Right: return Qt::AlignRight;
    case Align::Center: return Qt::AlignHCenter;
    case Align::Left: break;
    }
    return Qt::AlignLeft;
}

// Palette and font changes cost a round of events per widget, so a window of
// many controls sets only what differs from what the control already has.
void setRole(QWidget* w, QPalette::ColorRole role, std::uint32_t bgr) {
    const QColor c = vbColor(bgr);
    QPalette p = w->palette();
    // The controls that take a colour are never disabled, so the disabled
    // shade does not count here.
    if (p.color(QPalette::Active, role) == c && p.color(QPalette::Inactive, role) == c) return;
    p.setColor(QPalette::All, role, c);
    w->setPalette(p);
}

void setDesign(QWidget* w, const QFont& f) {
    if (w->font() != f) w->setFont(f);
}

std::uint32_t roleColor(const QWidget* w, QPalette::ColorRole role) {
    return toVbColor(w->palette().color(role));
}

int buttonsOf(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

int shiftOf(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

bool formUnloaded(const QWidget* w) {
    const auto* f = qobject_cast<const Form*>(w->window());
    return f && f->isUnloaded();
}

}  // namespace

// ---------------------------------------------------------------- Control

Control::Control(QWidget* self, const QString& kind, const QString& name, int index)
    : self_(self), kind_(kind), name_(name), index_(index) {
    if (self_) self_->setObjectName(fullName(name, index));
}

QString Control::fullName(const QString& name, int index) {
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

QString Control::describe() const {
    QString line = fullName(name_, index_) + ' ' + kind_;
    if (self_)
        line +=
            ' ' + place(self_->geometry()) + (self_->isVisibleTo(self_->window()) ? " visible" : " hidden");
    return line;
}

// ---------------------------------------------------------------- Graphic

Graphic::Graphic(Form* form, const QString& kind, const QString& name, int index)
    : QObject(form), Control(nullptr, kind, name, index), form_(form) {
    setObjectName(fullName(name, index));
    form_->addGraphic(this);
}

Graphic::~Graphic() {
    if (form_) form_->removeGraphic(this);
}

void Graphic::setGeometry(const QRect& r) {
    if (r == geometry_) return;
    update();
    geometry_ = r;
    update();
}

void Graphic::setVisible(bool on) {
    if (hidden_ == !on) return;
    hidden_ = !on;
    update();
}

bool Graphic::isVisible() const { return !hidden_ && form_->isVisible(); }

void Graphic::update() {
    if (form_->isVisible()) form_->update(geometry_);
}

void Graphic::mouse(const QMouseEvent&, QPointF) {}

QString Graphic::describe() const {
    return Control::describe() + ' ' + place(geometry_) + (hidden_ ? " hidden" : " visible");
}

MouseSpot mouseSpot(QObject* control, std::optional<QPoint> local) {
    if (auto* g = qobject_cast<Graphic*>(control))
        return {g->form(), g->geometry().topLeft() + local.value_or(g->rect().center())};
    auto* w = qobject_cast<QWidget*>(control);
    if (!w) return {};
    return {w, local.value_or(w->rect().center())};
}

// ---------------------------------------------------------------- Label

Label::Label(Form* form, const QString& name, int left, int top, int width, int height, int index)
    : Graphic(form, "Label", name, index), font_(designFont("MS Sans Serif", 8.25)) {
    setGeometry(QRect(px(left), px(top), px(width), px(height)));
}

void Label::setCaption(const QString& c) {
    if (c == caption_) return;
    caption_ = c;
    // A label breaks its lines only at blanks: "n , об/мин" wraps before
    // "об/мин", never after its solidus. A word joiner, which shows nothing,
    // takes that break away from the toolkit.
    shown_ = c;
    shown_.replace(QLatin1Char('/'), QStringLiteral("/\u2060"));
    update();
}

void Label::setBackColor(std::uint32_t bgr) {
    back_ = bgr;
    transparent_ = false;
    update();
}

void Label::setTransparent(bool transparent) { set(transparent_, transparent); }

void Label::setForeColor(std::uint32_t bgr) { set(fore_, bgr); }

void Label::setDesignFont(const QString& name, double points, bool bold, bool italic) {
    set(font_, designFont(name, points, bold, italic));
}

void Label::setAlignment(Align a) { set(align_, qtAlign(a) | Qt::AlignTop); }

void Label::setBorder(bool single) { set(border_, single); }

void Label::setWordWrap(bool on) { set(wrap_, on); }

QRect Label::contentsRect() const {
    // The sunken panel is two pixels wide on every side.
    return border_ ? rect().adjusted(2, 2, -2, -2) : rect();
}

void Label::setCursor(const QCursor& c) { cursor_ = c; }

void Label::paint(QPainter& p) const {
    if (!transparent_) p.fillRect(rect(), vbColor(back_));
    if (border_) qDrawWinPanel(&p, rect(), form()->palette(), true);
    if (shown_.isEmpty()) return;
    p.setFont(font_);
    p.setPen(vbColor(fore_));
    p.drawText(contentsRect(), int(align_) | (wrap_ ? Qt::TextWordWrap : 0) | Qt::TextForceLeftToRight,
               shown_);
}

QString Label::describe() const {
    return Graphic::describe() + " caption=" + quoted(caption_) + " fore=" + hex(fore_) +
           (transparent_ ? QStringLiteral(" transparent") : " back=" + hex(back_)) + " font=" +
           quoted(QStringLiteral("%1 %2px%3%4")
                      .arg(font_.family())
                      .arg(font_.pixelSize())
                      .arg(font_.bold() ? " bold" : "")
                      .arg(font_.italic() ? " italic" : ""));
}

void Label::mouse(const QMouseEvent& e, QPointF local) {
    switch (e.type()) {
    case QEvent::MouseButtonPress: pressed_ = true; break;
    case QEvent::MouseButtonRelease: {
        const bool wasPressed = pressed_;
        pressed_ = false;
        if (wasPressed && rect().contains(local.toPoint())) Q_EMIT Click();
        break;
    }
    case QEvent::MouseButtonDblClick: Q_EMIT DblClick(); break;
    case QEvent::MouseMove:
        Q_EMIT MouseMove(buttonsOf(e.buttons()), shiftOf(e.modifiers()), float(local.x() * TwipsPerPixel),
                         float(local.y() * TwipsPerPixel));
        break;
    default: break;
    }
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(Form* form, const QString& name, int left, int top, int width, int height, int index)
    : QLineEdit(form), Control(this, "TextBox", name, index) {
    placeTwips(this, left, top, width, height);
    setDesign(this, designFont("MS Sans Serif", 8.25));
    // A designed box shows its text one pixel inside its frame: the toolkit
    // keeps two of its own, and a narrow box would scroll its text.
    setTextMargins(-1, 0, -1, 0);
}

void TextBox::setDesignFont(const QString& name, double points, bool bold, bool italic) {
    setDesign(this, designFont(name, points, bold, italic));
}

void TextBox::setAlignment(Align a) { QLineEdit::setAlignment(qtAlign(a) | Qt::AlignVCenter); }

QString TextBox::describe() const {
    return Control::describe() + " text=" + quoted(text()) + (isReadOnly() ? " locked" : "") +
           (hasFocus() ? " focus" : "");
}

void TextBox::keyPressEvent(QKeyEvent* e) {
    int keyAscii = 0;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: keyAscii = 13; break;
    case Qt::Key_Backspace: keyAscii = 8; break;
    case Qt::Key_Escape: keyAscii = 27; break;
    default:
        if (!e->text().isEmpty() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            keyAscii = e->text().at(0).unicode();
    }
    if (keyAscii != 0) Q_EMIT KeyPress(keyAscii);
    if (keyAscii == 13) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TextBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // Only the user leaves a box: by Tab, by the mouse or by an access key.
    // Another window coming up or going (a warning, a menu) is no move of the
    // focus inside this window, however late the desktop reports it, nor is
    // the program placing the focus itself; and an unloaded window runs no
    // more handlers.
    switch (e->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason: break;
    default: return;
    }
    if (formUnloaded(this)) return;
    Q_EMIT LostFocus();
}

// ---------------------------------------------------------------- MultiTextBox

MultiTextBox::MultiTextBox(Form* form, const QString& name, int left, int top, int width, int height,
                           int index)
    : QPlainTextEdit(form), Control(this, "MultiTextBox", name, index) {
    placeTwips(this, left, top, width, height);
    setDesign(this, designFont("MS Sans Serif", 8.25));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void MultiTextBox::setBackColor(std::uint32_t bgr) { setRole(this, QPalette::Base, bgr); }

void MultiTextBox::setForeColor(std::uint32_t bgr) { setRole(this, QPalette::Text, bgr); }

void MultiTextBox::setDesignFont(const QString& name, double points, bool bold, bool italic) {
    setDesign(this, designFont(name, points, bold, italic));
}

QString MultiTextBox::describe() const {
    return Control::describe() + " text=" + quoted(toPlainText()) + (isReadOnly() ? " locked" : "") +
           " fore=" + hex(roleColor(this, QPalette::Text)) + " back=" + hex(roleColor(this, QPalette::Base));
}

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(Form* form, const QString& name, const QString& caption, int left, int top,
                             int width, int height, int index)
    : QPushButton(caption, form), Control(this, "CommandButton", name, index) {
    placeTwips(this, left, top, width, height);
    setDesign(this, designFont("MS Sans Serif", 8.25));
    setAutoDefault(false);
    // The button takes the focus on a click itself (mousePressEvent).
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QPushButton::clicked, this, &CommandButton::Click);
}

void CommandButton::setDesignFont(const QString& name, double points, bool bold, bool italic) {
    setDesign(this, designFont(name, points, bold, italic));
}

QString CommandButton::describe() const {
    return Control::describe() + " caption=" + quoted(text()) + (hasFocus() ? " focus" : "") +
           (isEnabled() ? "" : " disabled");
}

void CommandButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        // The box that loses the focus may refuse its value with a warning;
        // the release then went to the warning, and a press taken now would
        // leave the button down for good.
        const auto shows = Form::modalShows();
        setFocus(Qt::MouseFocusReason);
        if (Form::modalShows() != shows) {
            e->accept();
            return;
        }
    }
    QPushButton::mousePressEvent(e);
}

void CommandButton::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        e->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

// ---------------------------------------------------------------- OptionButton

OptionButton::OptionButton(Form* form, const QString& name, int left, int top, int width, int height,
                           int index)
    : QRadioButton(form), Control(this, "OptionButton", name, index) {
    placeTwips(this, left, top, width, height);
    setAutoExclusive(true);
    connect(this, &QRadioButton::clicked, this, &OptionButton::Click);
}

QString OptionButton::describe() const {
    return Control::describe() + (isChecked() ? " value=1" : " value=0") + (isEnabled() ? "" : " disabled");
}

// ---------------------------------------------------------------- Timer

Timer::Timer(Form* form, const QString& name, int intervalMs, bool enabled, int index)
    : QObject(form), Control(nullptr, "Timer", name, index), interval_(intervalMs), enabled_(enabled) {
    setObjectName(fullName(name, index));
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::Tick);
    form->registerTimer(this);
    restart();
}

void Timer::restart() {
    timer_.stop();
    const auto* f = qobject_cast<Form*>(parent());
    if (enabled_ && interval_ > 0 && !(f && f->isUnloaded())) timer_.start(interval_);
}

void Timer::setEnabled(bool on) {
    enabled_ = on;
    restart();
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    restart();
}

void Timer::fire() {
    if (!timer_.isActive()) return;
    timer_.start(interval_);  // the count starts again, as after a real tick
    Q_EMIT Tick();
}

void Timer::stop() {
    enabled_ = false;
    timer_.stop();
}

QString Timer::describe() const {
    return Control::describe() + QStringLiteral(" interval=%1 ").arg(interval_) +
           (enabled_ ? "enabled" : "disabled");
}

// ---------------------------------------------------------------- Image

namespace {

QImage truecolour(const QImage& img) {
    if (img.format() == QImage::Format_RGB32 || img.format() == QImage::Format_ARGB32_Premultiplied)
        return img;
    return img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                     : QImage::Format_RGB32);
}

// The picture as it is painted: as kept when the painter takes it as it is
// (palette pictures it converts while painting, which keeps one byte a pixel),
// else converted once per kept picture; and its stretched copies, one per size.
const QImage& screenCopy(const QImage& kept, QSize size = QSize()) {
    static QHash<std::pair<qint64, std::pair<int, int>>, QImage> copies;
    const auto key = std::make_pair(kept.cacheKey(), std::make_pair(size.width(), size.height()));
    auto it = copies.find(key);
    if (it != copies.end()) return *it;
    QImage screen;
    if (size.isValid())
        screen = truecolour(kept).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    else if (kept.format() == QImage::Format_Indexed8)
        screen = kept;
    else
        screen = truecolour(kept);
    return *copies.insert(key, screen);
}

}  // namespace

Image::Image(Form* form, const QString& name, int left, int top, int width, int height, int index)
    : Graphic(form, "Image", name, index) {
    setGeometry(QRect(px(left), px(top), px(width), px(height)));
}

void Image::setPicture(const QImage& kept) { set(picture_, screenCopy(kept)); }

void Image::setStretch(bool on) { set(stretch_, on); }

void Image::setBorder(bool single) { set(border_, single); }

void Image::setLineWidth(int w) { set(lineWidth_, std::max(1, w)); }

QRect Image::contentsRect() const {
    const int m = border_ ? lineWidth_ : 0;
    return rect().adjusted(m, m, -m, -m);
}

void Image::setBackColor(std::uint32_t bgr) { set(back_, bgr); }

void Image::paint(QPainter& p) const {
    if (back_) p.fillRect(rect(), vbColor(*back_));
    if (border_) qDrawPlainRect(&p, rect(), Qt::black, lineWidth_);
    if (picture_.isNull()) return;
    const QRect c = contentsRect();
    if (stretch_) {
        if (!c.isEmpty()) p.drawImage(c.topLeft(), screenCopy(picture_, c.size()));
        return;
    }
    p.setClipRect(c, Qt::IntersectClip);
    p.drawImage(c.topLeft(), picture_);
}

QString Image::describe() const {
    return Graphic::describe() +
           QStringLiteral(" picture=%1x%2").arg(picture_.width()).arg(picture_.height()) +
           (stretch_ ? " stretch" : "") + (border_ ? " border" : "");
}

// ---------------------------------------------------------------- Line

Line::Line(Form* form, const QString& name, int x1, int y1, int x2, int y2, std::uint32_t bgr, int widthPx,
           int index)
    : Graphic(form, "Line", name, index),
      x1_(x1),
      y1_(y1),
      x2_(x2),
      y2_(y2),
      color_(bgr),
      width_(std::max(1, widthPx)) {
    const int m = width_;
    const int l = std::min(px(x1), px(x2)) - m, t = std::min(px(y1), px(y2)) - m;
    const int r = std::max(px(x1), px(x2)) + m, b = std::max(px(y1), px(y2)) + m;
    setGeometry(QRect(l, t, r - l + 1, b - t + 1));
}

void Line::setColor(std::uint32_t bgr) { set(color_, bgr); }

QString Line::describe() const {
    return fullName(designName(), Index()) +
           QStringLiteral(" Line %1,%2 to %3,%4 color=%5 width=%6")
               .arg(x1_)
               .arg(y1_)
               .arg(x2_)
               .arg(y2_)
               .arg(hex(color_))
               .arg(width_) +
           (isHidden() ? " hidden" : " visible");
}

void Line::paint(QPainter& p) const {
    const QPoint a(px(x1_) - x(), px(y1_) - y()), b(px(x2_) - x(), px(y2_) - y());
    if (width_ == 1) {
        p.setPen(QPen(vbColor(color_), 0));
        p.drawLine(a, b);
        return;
    }
    // A wide line covers width_ pixels across, starting at the designed pixel
    // and growing right (vertical) or down (horizontal), like the frame lines.
    if (a.y() == b.y())
        p.fillRect(QRect(QPoint(std::min(a.x(), b.x()), a.y()), QSize(std::abs(b.x() - a.x()) + 1, width_)),
                   vbColor(color_));
    else if (a.x() == b.x())
        p.fillRect(QRect(QPoint(a.x(), std::min(a.y(), b.y())), QSize(width_, std::abs(b.y() - a.y()) + 1)),
                   vbColor(color_));
    else {
        p.setPen(QPen(vbColor(color_), width_, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a, b);
    }
}

// ---------------------------------------------------------------- Shape

Shape::Shape(Form* form, const QString& name, int left, int top, int width, int height, int index)
    : Graphic(form, "Shape", name, index), widthTw_(float(width)) {
    setGeometry(QRect(px(left), px(top), px(width), px(height)));
}

void Shape::setFill(std::uint32_t bgr) {
    filled_ = true;
    fill_ = bgr;
    update();
}

void Shape::setNoFill() { set(filled_, false); }

void Shape::setBorderLine(std::uint32_t bgr, int widthPx) {
    border_ = true;
    borderColor_ = bgr;
    borderWidth_ = std::max(1, widthPx);
    update();
}

void Shape::setNoBorder() { set(border_, false); }

void Shape::setWidthTwips(float w) {
    widthTw_ = w;
    const int wp = std::isfinite(w) ? std::max(0, px(w)) : 0;
    if (wp != width()) setGeometry(QRect(x(), y(), wp, height()));
}

QString Shape::describe() const {
    return Graphic::describe() + QStringLiteral(" width=%1").arg(double(widthTw_)) +
           (filled_ ? " fill=" + hex(fill_) : QStringLiteral(" nofill")) +
           (border_ ? QStringLiteral(" border=%1/%2").arg(hex(borderColor_)).arg(borderWidth_)
                    : QStringLiteral(" noborder"));
}

void Shape::paint(QPainter& p) const {
    if (filled_) p.fillRect(rect(), vbColor(fill_));
    if (!border_) return;
    const QColor c = vbColor(borderColor_);
    for (int i = 0; i < borderWidth_; ++i) {
        const QRect r = rect().adjusted(i, i, -i, -i);
        if (r.width() <= 0 || r.height() <= 0) break;
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
    }
}

}  // namespace ui
