#include "Stend.h"

#include <QPixmap>
#include <cmath>
#include <string>

#include "BenchPicture.h"
#include "Err_M.h"
#include "Err_Mz.h"
#include "Err_U.h"
#include "Err_Uz.h"
#include "Module1.h"
#include "NumberText.h"

namespace bench {

namespace {

constexpr std::uint32_t White = 0x00FFFFFF;
constexpr std::uint32_t ReadingGrey = 0x00C0C0C0;

QString numText(double x) { return QString::fromStdString(kv::Num_Str(x)); }

// An instrument cannot show what is not a number (data of an arbitrary motor
// can overflow the equations): its display then shows a dash.
QString readingText(double x) { return std::isfinite(x) ? numText(x) : QStringLiteral("—"); }

double valueOf(const ui::TextBox* t) { return kv::readNumber(t->text().toStdString()); }

ui::Label* reading(ui::Form* f, const QString& name, int left, int top) {
    auto* l = new ui::Label(f, name, left, top, 735, 255);
    l->setBackColor(ReadingGrey);
    l->setAlignment(ui::Align::Left);
    l->setDesignFont("MS Sans Serif", 8.25, true);
    return l;
}

ui::TextBox* entry(ui::Form* f, const QString& name, int left, int top, int width) {
    auto* t = new ui::TextBox(f, name, left, top, width, 285);
    t->setDesignFont("MS Sans Serif", 8.25, true);
    return t;
}

ui::Label* captionLabel(ui::Form* f, const QString& name, const QString& text, int left, int top, int width,
                        int height) {
    auto* l = new ui::Label(f, name, left, top, width, height);
    l->setCaption(text);
    l->setAlignment(ui::Align::Center);
    l->setDesignFont("MS Sans Serif", 9.75, true);
    return l;
}

}  // namespace

Stend::Stend(kv::Module1& m) : ui::Form("Stend", ui::Border::FixedToolWindow), m_(m) {
    setCaption("Стенд для исследования характеристик ЛАНС");
    setClientTwips(885, 1365, 10350, 6960);

    Image1 = new ui::Image(this, "Image1", 720, 840, 8400, 4950);
    Image1->setPicture(assets::benchPicture());
    Line2 = new ui::Line(this, "Line2", 720, 840, 9120, 840);
    Line4 = new ui::Line(this, "Line4", 720, 840, 720, 5760);
    Line1 = new ui::Line(this, "Line1", 720, 5760, 9120, 5760, White);
    Line3 = new ui::Line(this, "Line3", 9120, 840, 9120, 5760, White);

    Text1 = entry(this, "Text1", 1080, 2520, 495);
    Label1 = reading(this, "Label1", 1680, 2520);
    Label3 = reading(this, "Label3", 3480, 1560);
    Text2 = entry(this, "Text2", 5400, 1440, 855);
    Label2 = reading(this, "Label2", 2280, 4200);
    Label4 = reading(this, "Label4", 7800, 4800);

    Label5 = captionLabel(this, "Label5", "Напряжение на двигателе", 3000, 240, 1815, 495);
    Label6 = captionLabel(this, "Label6", "Момент на валу", 5160, 240, 1695, 495);
    Label8 = captionLabel(this, "Label8", "Потребляемый ток", 1800, 5880, 1935, 495);
    Label7 = captionLabel(this, "Label7", "Частота вращения вала , об/мин", 7320, 5880, 1815, 735);

    Command1 = new ui::CommandButton(this, "Command1", "OK", 4560, 6240, 1215, 495);
    Command1->setDesignFont("MS Sans Serif", 9.75, true);

    setTabOrder(Command1, Text1);
    setTabOrder(Text1, Text2);
    Command1->setFocus();

    connect(Text1, &ui::TextBox::KeyPress, this, &Stend::Text1_KeyPress);
    connect(Text1, &ui::TextBox::LostFocus, this, &Stend::Text1_LostFocus);
    connect(Text2, &ui::TextBox::KeyPress, this, &Stend::Text2_KeyPress);
    connect(Text2, &ui::TextBox::LostFocus, this, &Stend::Text2_LostFocus);
    connect(Command1, &ui::CommandButton::Click, this, &Stend::Command1_Click);
}

void Stend::Form_Load() {
    Foc_Chk = kv::True;
    m_.stend.StendU = m_.par.Uh;
    m_.stend.StendM = m_.par.Mh;
    Text1->setText(numText(m_.stend.StendU));
    Text2->setText(numText(m_.stend.StendM));
    m_.Calc_Drv();
    Meas_Upd();
    Label3->setCaption(readingText(m_.stend.StendU) + " , В");
    Label6->setCaption(Label6->caption() + ", мН·м");
}

void Stend::Text1_KeyPress(int KeyAscii) { Key_Press(KeyAscii, &Stend::Voltage_Rule); }

void Stend::Text1_LostFocus() {
    if (Foc_Chk) Voltage_Rule();
}

void Stend::Text2_KeyPress(int KeyAscii) { Key_Press(KeyAscii, &Stend::Torque_Rule); }

void Stend::Text2_LostFocus() {
    if (Foc_Chk) Torque_Rule();
}

// Enter applies the field's rule; the lost-focus report that the field may
// get meanwhile (a warning taking the focus) must not apply it a second time.
void Stend::Key_Press(int KeyAscii, void (Stend::*rule)()) {
    if (KeyAscii == 13) {
        Foc_Chk = kv::False;
        (this->*rule)();
    }
    Foc_Chk = kv::True;
}

void Stend::Command1_Click() { Unload(); }

// A number too large for a double reads as an infinity: it is refused as
// above the limit (or below zero), never taken as a voltage.
void Stend::Voltage_Rule() {
    const double v = valueOf(Text1);
    const double limit = 1.2 * m_.par.Uh;
    if (std::isfinite(v) && v > 0 && v <= limit) {
        m_.stend.StendU = v;
        Label3->setCaption(readingText(m_.stend.StendU));
        Meas_Upd();
    } else if (v == 0) {
        // no voltage: the bench does nothing, and the field keeps the text
    } else if (v < 0) {
        ErrUz_Show();
    } else {
        ErrU_Show();
    }
}

void Stend::Torque_Rule() {
    const double t = valueOf(Text2);
    if (std::isfinite(t) && t >= 0 && t <= m_.par.Ms) {
        m_.stend.StendM = t;
        Meas_Upd();
    } else if (t < 0) {
        ErrMz_Show();
    } else {
        ErrM_Show();
    }
}

void Stend::Meas_Upd() {
    const double n = m_.Calc_n(m_.stend.StendU, m_.stend.StendM);
    const double I = m_.Calc_I(m_.stend.StendU, m_.stend.StendM);
    const double r1 = m_.rnd.next();
    double nMeas = (n - n * 0.02) + (n * 0.04) * r1;
    const double r2 = m_.rnd.next();
    double iMeas = (I - I * 0.02) + (I * 0.04) * r2;

    // The motor stands still rather than turn backwards.
    if (nMeas < 0) nMeas = 0;
    // Whole revolutions, a half to the even neighbour. A speed beyond the
    // 16-bit range (only arbitrary data reach it) shows its true value.
    nMeas = kv::roundHalfEven(nMeas);
    // The current is cut down to whole milliamperes.
    iMeas = kv::roundDown(iMeas * 1000) / 1000;

    Label4->setCaption(readingText(nMeas));
    Label1->setCaption(readingText(iMeas) + " А");
    Label2->setCaption(Label1->caption());
}

// Shows the warning and waits for it to close, then puts the last accepted
// value back into the field and gives the field the focus. The bench takes
// the activation back from the closed warning only after the focus has been
// placed, so that no other field reports a lost focus on the way.
template <class Warning>
void Stend::Refuse(ui::TextBox* field, const double& accepted) {
    ui::Form::show<Warning>();
    field->setText(numText(accepted));
    field->setFocus();
    activateWindow();
}

void Stend::ErrU_Show() { Refuse<Err_U>(Text1, m_.stend.StendU); }
void Stend::ErrUz_Show() { Refuse<Err_Uz>(Text1, m_.stend.StendU); }
void Stend::ErrM_Show() { Refuse<Err_M>(Text2, m_.stend.StendM); }
void Stend::ErrMz_Show() { Refuse<Err_Mz>(Text2, m_.stend.StendM); }

}  // namespace bench
