#include "Tech_Data.h"

#include <algorithm>

#include "Err_Data.h"
#include "Module1.h"
#include "NumberText.h"
#include "Texts.h"

namespace selection {

namespace {

// The members shown by the ten boxes, in row order.
constexpr std::array<double kv::Mtr_Par::*, 10> Members = {
    &kv::Mtr_Par::Uh,   &kv::Mtr_Par::P2h, &kv::Mtr_Par::nh, &kv::Mtr_Par::Mh, &kv::Mtr_Par::Ih,
    &kv::Mtr_Par::KPDh, &kv::Mtr_Par::I0,  &kv::Mtr_Par::Ms, &kv::Mtr_Par::Ut, &kv::Mtr_Par::dUsh};

// The row that shows a member.
std::size_t rowOf(double kv::Mtr_Par::*member) {
    return std::size_t(std::find(Members.begin(), Members.end(), member) - Members.begin());
}

constexpr int BoxLeft = 5400;
constexpr int LetterLeft = 4680;

// Caption labels end where the symbols begin.
ui::Label* rowCaption(ui::Form* f, const QString& name, int left, int boxTop, const QString& text) {
    auto* l = boldText(f, name, left, boxTop, 4575 - left, 285, text);
    l->setAlignment(ui::Align::Left);
    return l;
}

// The large letter of a symbol stands 120 twips above the top of its box.
ui::Label* letter(ui::Form* f, const QString& name, int boxTop, const QString& text,
                  const QString& font = "MS Serif") {
    auto* l = new ui::Label(f, name, LetterLeft, boxTop - 120, BoxLeft - LetterLeft, 420);
    l->setTransparent(true);
    l->setDesignFont(font, 18);
    l->setCaption(text);
    return l;
}

// The subscript at the letter's lower right, 120 twips below the top of the box.
ui::Label* subscript(ui::Form* f, const QString& name, int left, int boxTop, const QString& text,
                     bool ownFont = true) {
    auto* l = new ui::Label(f, name, left, boxTop + 120, BoxLeft - left, 195);
    l->setTransparent(true);
    if (ownFont) l->setDesignFont("MS Serif", 8.25);
    l->setCaption(text);
    return l;
}

ui::TextBox* box(ui::Form* f, const QString& name, int top) {
    auto* t = new ui::TextBox(f, name, BoxLeft, top, 1215, 285);
    t->setAlignment(ui::Align::Left);
    return t;
}

ui::Label* unit(ui::Form* f, const QString& name, int boxTop, const QString& text) {
    return boldText(f, name, 6840, boxTop, 1215, 285, text);
}

}  // namespace

Tech_Data::Tech_Data(kv::Module1& m) : ui::Form("Tech_Data", ui::Border::FixedToolWindow), m_(m) {
    setCaption("Технические данные исследуемого ЛАНС (справочные)");
    setClientTwips(1785, 1440, 8280, 5895);

    Label6 = rowCaption(this, "Label6", 480, 240, " Номинальное напряжение питания");
    Label23 = letter(this, "Label23", 240, "U");
    Label24 = subscript(this, "Label24", 4920, 240, "Н");
    Uht = box(this, "Uht", 240);
    Label12 = unit(this, "Label12", 240, "В");

    Label2 = rowCaption(this, "Label2", 480, 720, "      Номинальная мощность на валу");
    Label27 = letter(this, "Label27", 720, "P");
    Label28 = subscript(this, "Label28", 4920, 720, "2Н");
    P2ht = box(this, "P2ht", 720);
    Label14 = unit(this, "Label14", 720, "Вт");

    Label3 = rowCaption(this, "Label3", 480, 1200, "     Номинальная частота вращения");
    Label30 = letter(this, "Label30", 1200, "n");
    Label31 = subscript(this, "Label31", 4920, 1200, "Н");
    nht = box(this, "nht", 1200);
    Label15 = unit(this, "Label15", 1200, "об/мин");

    Label4 = rowCaption(this, "Label4", 480, 1680, "         Номинальный момент на валу");
    Label32 = letter(this, "Label32", 1680, "M");
    Label33 = subscript(this, "Label33", 5040, 1680, "Н");
    Mht = box(this, "Mht", 1680);
    Label16 = unit(this, "Label16", 1680, "");

    Label1 = rowCaption(this, "Label1", 2040, 2160, "      Номинальный ток");
    Label5 = letter(this, "Label5", 2160, "I");
    Label11 = subscript(this, "Label11", 4800, 2160, "Н");
    Iht = box(this, "Iht", 2160);
    Label42 = unit(this, "Label42", 2160, "А");

    Label13 = rowCaption(this, "Label13", 240, 2640, "   КПД в номинальном режиме работы");
    Label25 = letter(this, "Label25", 2640, "η", "Symbol");
    Label26 = subscript(this, "Label26", 4920, 2640, "Н");
    KPDht = box(this, "KPDht", 2640);
    Label43 = unit(this, "Label43", 2640, "%");

    Label7 = rowCaption(this, "Label7", 1920, 3120, "     Ток холостого хода");
    Label34 = letter(this, "Label34", 3120, "I");
    Label35 = subscript(this, "Label35", 4800, 3120, "O");
    I0t = box(this, "I0t", 3120);
    Label17 = unit(this, "Label17", 3120, "А");

    Label8 = rowCaption(this, "Label8", 480, 3600, "                                   Пусковой момент");
    Label36 = letter(this, "Label36", 3600, "M");
    Label37 = subscript(this, "Label37", 5040, 3600, "П");
    Mst = box(this, "Mst", 3600);
    Label18 = unit(this, "Label18", 3600, "");

    Label9 = rowCaption(this, "Label9", 1680, 4080, "      Напряжение трогания ");
    Label38 = letter(this, "Label38", 4080, "U");
    Label39 = subscript(this, "Label39", 4920, 4080, "Т");
    Utt = box(this, "Utt", 4080);
    Label19 = unit(this, "Label19", 4080, "В");

    Label10 = rowCaption(this, "Label10", 120, 4560, " Падение напряжения под парой щеток");
    Label40 = new ui::Label(this, "Label40", 4560, 4560, LetterLeft - 4560 + 15, 255);
    Label40->setTransparent(true);
    Label40->setDesignFont("Symbol", 9.75);
    Label40->setCaption("Δ");
    Label29 = letter(this, "Label29", 4560, "U");
    Label41 = subscript(this, "Label41", 4920, 4560, "Щ", false);
    dUsht = box(this, "dUsht", 4560);
    Label20 = unit(this, "Label20", 4560, "В");

    Line1 = new ui::Line(this, "Line1", 120, 5040, 7320, 5040);
    Label21 = boldText(this, "Label21", 480, 5280, 2760, 255, "Текущий тип двигателя:");
    Label22 = boldText(this, "Label22", 3360, 5280, 2055, 255, "");
    Command1 = okButton(this, 5760, 5280, 1455, 375);

    connect(Command1, &ui::CommandButton::Click, this, &Tech_Data::Command1_Click);
}

std::array<ui::TextBox*, 10> Tech_Data::Boxes() const {
    return {Uht, P2ht, nht, Mht, Iht, KPDht, I0t, Mst, Utt, dUsht};
}

std::array<ui::Label*, 10> Tech_Data::Captions() const {
    return {Label6, Label2, Label3, Label4, Label1, Label13, Label7, Label8, Label9, Label10};
}

void Tech_Data::Lock_Data(const std::int16_t& f) {
    for (ui::TextBox* t : Boxes()) t->setLocked(f != 0);
}

void Tech_Data::Form_Load() {
    Label22->setCaption(QString::fromStdString(m_.MtrName));
    if (m_.sel.MtrFree == kv::False)
        Lock_Data(kv::True);
    else if (m_.sel.MtrFree == kv::True)
        Lock_Data(kv::False);
    Label16->setCaption("мН\u2022м");
    Label18->setCaption("мН\u2022м");
    const auto boxes = Boxes();
    for (std::size_t r = 0; r < boxes.size(); ++r)
        boxes[r]->setText(QString::fromStdString(kv::Num_Str(m_.par.*Members[r])));
}

QString Tech_Data::RefusalMessage(const kv::Eq_Verdict& v) const {
    using F = kv::Eq_Fault;
    switch (v.fault) {
    case F::NotFinite:
        return QString("Недопустимо большое число в поле «%1»!")
            .arg(Captions()[rowOf(v.quantity)]->caption().trimmed());
    case F::MhZero: return "Номинальный момент на валу не может быть равен нулю!";
    case F::MsZero: return "Пусковой момент не может быть равен нулю!";
    case F::MsEqualsMh: return "Пусковой момент не может быть равен номинальному моменту на валу!";
    case F::UhEqualsdUsh:
        return "Номинальное напряжение питания не может быть равно падению напряжения под парой щеток!";
    case F::UhEqualsUt: return "Номинальное напряжение питания не может быть равно напряжению трогания!";
    case F::n0NotFinite:
        return "Частота вращения идеального холостого хода не вычисляется при этих значениях!";
    case F::IsNotFinite: return "Пусковой ток не вычисляется при этих значениях!";
    case F::ItNotFinite: return "Ток при напряжении трогания не вычисляется при этих значениях!";
    case F::None: break;
    }
    return {};
}

void Tech_Data::Command1_Click() {
    kv::Mtr_Par typed;
    const auto boxes = Boxes();
    for (std::size_t r = 0; r < boxes.size(); ++r)
        typed.*Members[r] = kv::readNumber(boxes[r]->text().toStdString());

    // Data for which the equations are not defined are refused; the window
    // stays open with the boxes as typed, and the value to mend has the focus.
    const kv::Eq_Verdict verdict = kv::Eq_Check(typed);
    if (verdict.fault != kv::Eq_Fault::None) {
        ui::Form::show<Err_Data>(RefusalMessage(verdict));
        boxes[rowOf(verdict.quantity)]->setFocus();
        activateWindow();
        return;
    }
    m_.par = typed;
    m_.Calc_Drv();
    Unload();
}

}  // namespace selection
