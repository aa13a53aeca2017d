#pragma once
// The progress window: a message and a bar that the chart window widens
// while its load computes and draws; its timer's first tick opens the chart
// window that the main menu chose.

#include <QElapsedTimer>
#include <QRect>

#include "Controls.h"
#include "Form.h"

namespace kv {
class Module1;
}

namespace charts {

class Chrct_Wait : public ui::Form {
    Q_OBJECT
public:
    explicit Chrct_Wait(kv::Module1& m);

    ui::Label* Label1;
    ui::Shape* Shape1;  // the track
    ui::Shape* Shape2;  // the bar
    ui::Line* Line1;
    ui::Line* Line2;
    ui::Line* Line3;
    ui::Line* Line4;
    ui::Line* Line5;
    ui::Line* Line7;
    ui::Line* Line6;
    ui::Line* Line8;
    ui::Timer* Timer1;

    // Opens the chart window of Chrct_Sel. The chart's load holds the event
    // loop until it ends, so the window should be on screen first: a tick
    // that comes before its first paint takes effect right after that paint.
    // A paint that has not come PaintWaitMs after the first tick is waited
    // for no longer: a window manager may leave the window unmapped (openbox
    // does, when it is still starting), and the chart opens all the same.
    void Timer1_Timer();
    static constexpr int PaintWaitMs = 2000;

    // Sets the bar's width in twips (a width that is not a finite number is
    // ignored). The chart's load never yields to the event loop, so the bar
    // is repainted here, synchronously and alone, when its drawn width has
    // changed and a screen frame has passed since it was last shown.
    void setBarWidth(float twips);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void showChart();

    kv::Module1& m_;
    bool painted_ = false;      // the window has been painted at least once
    bool tickPending_ = false;  // a tick came before that
    QElapsedTimer sinceTick_;   // since the first tick
    QRect shownBar_;            // the bar as last painted
    QElapsedTimer sinceShown_;
};

}  // namespace charts
