#include "Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "Controls.h"
#include "Twips.h"

namespace ui {

namespace {

// Cohen-Sutherland: cuts the segment to the box, so that a far-away point
// costs nothing to draw. Each cut puts the point exactly on the box's edge,
// which keeps it precise however far away the other end lies. False when
// nothing of the segment lies inside.
bool clip(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin, double xmax,
          double ymax) {
    auto code = [&](double x, double y) {
        return (x < xmin ? 1 : 0) | (x > xmax ? 2 : 0) | (y < ymin ? 4 : 0) | (y > ymax ? 8 : 0);
    };
    int c1 = code(x1, y1), c2 = code(x2, y2);
    for (int guard = 0; guard < 8; ++guard) {
        if (!(c1 | c2)) return true;
        if (c1 & c2) return false;
        const int c = c1 ? c1 : c2;
        double x, y;
        if (c & 8) {
            x = x1 + (x2 - x1) * ((ymax - y1) / (y2 - y1));
            y = ymax;
        } else if (c & 4) {
            x = x1 + (x2 - x1) * ((ymin - y1) / (y2 - y1));
            y = ymin;
        } else if (c & 2) {
            y = y1 + (y2 - y1) * ((xmax - x1) / (x2 - x1));
            x = xmax;
        } else {
            y = y1 + (y2 - y1) * ((xmin - x1) / (x2 - x1));
            x = xmin;
        }
        if (c == c1) {
            x1 = x;
            y1 = y;
            c1 = code(x1, y1);
        } else {
            x2 = x;
            y2 = y;
            c2 = code(x2, y2);
        }
    }
    return !(c1 | c2);
}

}  // namespace

Form::Form(const QString& name, Border border) : QWidget(nullptr, windowFlagsFor(border)), border_(border) {
    setObjectName(name);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);  // labels see the pointer move over them with no button down
    keepNormalState(this);
}

Form::~Form() {
    if (loop_) loop_->quit();
    // The windowless controls go first, while the list they leave still exists.
    while (!graphics_.empty()) delete graphics_.back();
}

void Form::setClientTwips(int left, int top, int width, int height) {
    setGeometry(px(left), px(top), px(width), px(height));
    setFixedSize(px(width), px(height));
    if (!surface_.isNull()) {
        surface_ = QImage();
        ensureSurface();
    }
}

void Form::ensureSurface() {
    if (!surface_.isNull() || width() <= 0 || height() <= 0) return;
    QImage fresh(width(), height(), QImage::Format_ARGB32_Premultiplied);
    fresh.fill(Qt::transparent);
    surface_ = fresh;
}

void Form::setCaption(const QString& caption) { setWindowTitle(caption); }

QString Form::caption() const { return windowTitle(); }

void Form::setBackColor(std::uint32_t bgr) {
    backColor_ = bgr;
    update();
}

void Form::drawLine(float x1f, float y1f, float x2f, float y2f) {
    if (!std::isfinite(x1f) || !std::isfinite(y1f) || !std::isfinite(x2f) || !std::isfinite(y2f)) return;
    ensureSurface();
    if (surface_.isNull()) return;
    double x1 = double(x1f) / TwipsPerPixel, y1 = double(y1f) / TwipsPerPixel;
    double x2 = double(x2f) / TwipsPerPixel, y2 = double(y2f) / TwipsPerPixel;
    const int w = surface_.width(), h = surface_.height();
    if (!clip(x1, y1, x2, y2, -1.0, -1.0, w + 1.0, h + 1.0)) return;

    // Bresenham between the nearest pixels, both ends included.
    int ax = int(std::floor(x1 + 0.5)), ay = int(std::floor(y1 + 0.5));
    const int bx = int(std::floor(x2 + 0.5)), by = int(std::floor(y2 + 0.5));
    const QRgb rgb = vbColor(foreColor_).rgb();
    uchar* bits = surface_.bits();
    const qsizetype stride = surface_.bytesPerLine();
    const int dx = std::abs(bx - ax), sx = ax < bx ? 1 : -1;
    const int dy = -std::abs(by - ay), sy = ay < by ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        if (ax >= 0 && ay >= 0 && ax < w && ay < h) reinterpret_cast<QRgb*>(bits + ay * stride)[ax] = rgb;
        if (ax == bx && ay == by) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            ax += sx;
        }
        if (e2 <= dx) {
            err += dx;
            ay += sy;
        }
    }
    if (isVisible()) update();
}

void Form::registerTimer(Timer* t) { timers_.emplace_back(t); }

void Form::addGraphic(Graphic* g) { graphics_.push_back(g); }

void Form::removeGraphic(Graphic* g) {
    graphics_.erase(std::remove(graphics_.begin(), graphics_.end(), g), graphics_.end());
    if (isVisible()) update(g->geometry());
}

Graphic* Form::mouseTargetAt(QPoint p) const {
    for (auto it = graphics_.rbegin(); it != graphics_.rend(); ++it)
        if (!(*it)->isHidden() && (*it)->takesMouse() && (*it)->geometry().contains(p)) return *it;
    return nullptr;
}

void Form::routeMouse(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    const bool starts = (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) &&
                        e->buttons() == e->button();
    if (starts) grab_ = mouseTargetAt(at);
    QPointer<Graphic> target = (e->buttons() != Qt::NoButton || e->type() == QEvent::MouseButtonRelease)
                                   ? grab_.data()
                                   : mouseTargetAt(at);
    if (e->type() == QEvent::MouseButtonRelease && e->buttons() == Qt::NoButton) grab_ = nullptr;
    if (e->type() == QEvent::MouseMove && e->buttons() == Qt::NoButton) {
        const auto* label = qobject_cast<Label*>(target.data());
        if (label && label->cursor()) {
            setCursor(*label->cursor());
            ownCursor_ = true;
        } else if (ownCursor_) {
            unsetCursor();
            ownCursor_ = false;
        }
    }
    e->accept();
    if (target) target->mouse(*e, e->position() - QPointF(target->geometry().topLeft()));
}

void Form::Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    for (auto& t : timers_)
        if (t) t->stop();
    hide();
    if (loop_) loop_->quit();
    // The object itself goes when its show returns: a handler of this window
    // may still be waiting further down the stack (in a show of its own).
}

void Form::showModal(Form* form) {
    ++modalShows_;
    keepModalWindowOnTop();
    QPointer<Form> f(form);
    QPointer<QWidget> below = QApplication::activeWindow();
    f->loading_ = true;
    f->Form_Load();
    if (f) f->loading_ = false;
    if (f && !f->unloaded_) {
        askForBorder(f, f->border_);
        f->show();
        bringToFront(f);
        QEventLoop loop;
        f->loop_ = &loop;
        loop.exec(QEventLoop::DialogExec);
    }
    // Every handler of the window ran above this frame and has returned by now.
    if (f) {
        f->loop_ = nullptr;
        f->deleteLater();
    }
    // The window underneath takes the input again, as a desktop would give it,
    // and a modal window that stays up comes back above the windows it blocks.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        bringToFront(modal);
    else if (below && below->isVisible())
        below->activateWindow();
}

void Form::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QRect dirty = e->rect();
    p.fillRect(dirty, vbColor(backColor_));
    if (!surface_.isNull()) p.drawImage(dirty.topLeft(), surface_, dirty);
    for (const Graphic* g : graphics_) {
        if (g->isHidden() || !g->geometry().intersects(dirty)) continue;
        p.save();
        p.translate(g->geometry().topLeft());
        p.setClipRect(g->rect());
        g->paint(p);
        p.restore();
    }
}

void Form::closeEvent(QCloseEvent* e) {
    // A window without a control box has no close box to use.
    if (border_ == Border::FixedNoTitle && e->spontaneous() && !unloaded_) {
        e->ignore();
        return;
    }
    e->accept();
    Unload();
}

}  // namespace ui
