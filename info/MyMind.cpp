#include "MyMind.h"

#include <QCursor>
#include <QPixmap>

#include "IconPointer.h"
#include "Module1.h"
#include "NumberText.h"

namespace info {

namespace {

constexpr std::uint32_t Red = 0x000000FF, Green = 0x0000FF00, Blue = 0x00FF0000, Yellow = 0x0000FFFF,
                        White = 0x00FFFFFF;
constexpr int LastStep = 219;

constexpr std::uint32_t rgb(int r, int g, int b) {
    return std::uint32_t(r) | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16);
}

struct Look {
    const char* font;
    double points;
    bool boldItalic;
    bool centred;
};

const Look Joke{"Times New Roman", 18, true, true};

ui::Label* label(ui::Form* f, const QString& name, int left, int top, int width, int height, Look look,
                 std::uint32_t fore, std::uint32_t back, const QString& text) {
    auto* l = new ui::Label(f, name, left, top, width, height);
    l->setDesignFont(look.font, look.points, look.boldItalic, look.boldItalic);
    if (look.centred) l->setAlignment(ui::Align::Center);
    l->setForeColor(fore);
    l->setBackColor(back);
    l->setCaption(text);
    return l;
}

}  // namespace

MyMind::MyMind(kv::Module1& m, ui::Form* about)
    : ui::Form("MyMind", ui::Border::FixedNoTitle), m_(m), about_(about) {
    setClientTwips(1695, 2115, 8925, 5235);
    setBackColor(Red);

    Label1 = label(this, "Label1", 1320, 360, 6255, 855, Joke, Green, Red,
                   QStringLiteral("Нашли дурака. Я за Вас свою работу делать не буду."));
    Label2 = label(this, "Label2", 1200, 1440, 6495, 975, Joke, Red, Green,
                   QStringLiteral("Разрешаю произвести осуществление запуска двигателя."));
    Label3 = label(this, "Label3", 480, 2760, 8055, 1695, Joke, Blue, Yellow,
                   QStringLiteral("Пока Ваши товарищи летают в небесах, а техники осуществляют обслуживание "
                                  "матчасти, Вы тут водку распиваете и устав нарушаете!"));
    Label5 = label(this, "Label5", 1680, 4800, 1455, 255, {"MS Serif", 9.75, false, false}, White, Red,
                   QStringLiteral("Сотрите здесь"));
    Label6 = label(this, "Label6", 3120, 4680, 495, 375, {"Symbol", 18, false, true}, White, Red,
                   QStringLiteral("⇒"));
    // Blue on blue: the zeros are there but cannot be seen.
    Label4 = label(this, "Label4", 3720, 4800, 2895, 255, {"Courier", 12, false, true}, Blue, Blue,
                   QStringLiteral("000000000000000000"));
    Label4->setCursor(QCursor(QPixmap::fromImage(assets::iconPointer()), 8, 8));
    Timer1 = new ui::Timer(this, "Timer1", 60000, true);
    Timer2 = new ui::Timer(this, "Timer2", 500, false);
    Timer3 = new ui::Timer(this, "Timer3", 2500, false);

    connect(Label4, &ui::Label::MouseMove, this, &MyMind::Label4_MouseMove);
    connect(Timer1, &ui::Timer::Tick, this, &MyMind::Timer1_Timer);
    connect(Timer2, &ui::Timer::Tick, this, &MyMind::Timer2_Timer);
    connect(Timer3, &ui::Timer::Tick, this, &MyMind::timer3_Timer);
}

void MyMind::Form_Load() {
    if (about_) about_->Unload();  // its double-click handler waits below, in its show of this window
    m_.MM_Step = 0;
    m_.MM_Allow = kv::False;
}

void MyMind::Label4_MouseMove(int Button, int, float, float) {
    if (Button != 1 || m_.MM_Step >= LastStep) return;
    Timer2->setEnabled(false);  // off and on again: the prompt comes 500 ms after the last step
    const int n = ++m_.MM_Step;
    int v = kv::toInt16HalfEven((double(n) * n - 128) / 255).value_or(0);
    if (v < 0) v = 0;
    Label4->setBackColor(rgb(0, 0, 255 - n));
    Label4->setForeColor(rgb(v, v, 255 - v));
    Label4->setCaption(QStringLiteral("000 000 000 000"));
    if (n < LastStep) {
        Timer2->setEnabled(true);
    } else {
        Timer3->setEnabled(true);
        Label4->setForeColor(White);
        Label4->setCaption(QStringLiteral("Adieu"));
    }
}

void MyMind::Timer1_Timer() { Unload(); }

void MyMind::Timer2_Timer() {
    Label4->setForeColor(Red);
    Label4->setCaption(QStringLiteral("Трите дальше"));
}

void MyMind::timer3_Timer() { Unload(); }

}  // namespace info
