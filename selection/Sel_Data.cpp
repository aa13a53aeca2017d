#include "Sel_Data.h"

#include "Module1.h"
#include "Texts.h"

namespace selection {

namespace {

const QString Tick_Sign = QStringLiteral("\u221A");
const QString Blank = QStringLiteral(" ");

// The window's own copy of the type names of the catalogue, row by row.
const std::array<QString, 5> DPR_Names = {QStringLiteral("ДПР-2-Н1-01"), QStringLiteral("ДПР-32-Н1-07"),
                                          QStringLiteral("ДПР-42-Н1-02"), QStringLiteral("ДПР-52-Н1-02"),
                                          QStringLiteral("ДПР-62-Н1-02")};
const std::array<QString, 5> DPM_Names = {QStringLiteral("ДПМ-20-Н1-02"), QStringLiteral("ДПМ-20-Н1-12"),
                                          QStringLiteral("ДПМ-25-Н1-01"), QStringLiteral("ДПМ-30-Н1-01/02"),
                                          QStringLiteral("ДПМ-35-Н1-02")};

ui::Label* mark(ui::Form* f, int index, int top) {
    auto* l = new ui::Label(f, "Label6", 3840, top, 255, 255, index);
    l->setDesignFont("Symbol", 9.75, true);
    l->setBorder(true);
    l->setAlignment(ui::Align::Center);
    return l;
}

ui::OptionButton* option(ui::Form* f, const QString& name, int top) {
    auto* o = new ui::OptionButton(f, name, 960, top, 375, 255);
    o->setEnabled(false);
    return o;
}

}  // namespace

Sel_Data::Sel_Data(kv::Module1& m) : ui::Form("Sel_Data", ui::Border::FixedToolWindow), m_(m) {
    setCaption("Выбор исследуемого двигателя");
    setClientTwips(2580, 2355, 6945, 4080);

    Label1 = boldText(this, "Label1", 960, 240, 2295, 255, "Тип двигателя");
    Option1 = option(this, "Option1", 840);
    Option2 = option(this, "Option2", 1320);
    Option3 = option(this, "Option3", 1800);
    Option4 = option(this, "Option4", 2280);
    Option5 = option(this, "Option5", 2760);
    Label7[0] = boldText(this, "Label7", 1440, 840, 1815, 255, "", 0);
    Label7[1] = boldText(this, "Label7", 1440, 1320, 1815, 255, "", 1);
    Label7[2] = boldText(this, "Label7", 1440, 1800, 1815, 255, "", 2);
    Label7[3] = boldText(this, "Label7", 1440, 2280, 1815, 255, "", 3);
    Label7[4] = boldText(this, "Label7", 1440, 2760, 1815, 255, "", 4);
    Line1 = new ui::Line(this, "Line1", 3480, 360, 3480, 3120);
    Label2 = boldText(this, "Label2", 3840, 240, 2535, 255, "Серия двигателя");
    Label6[0] = mark(this, 0, 960);
    Label6[1] = mark(this, 1, 1560);
    Label6[2] = mark(this, 2, 2760);
    Label3 = boldText(this, "Label3", 4320, 960, 2295, 255, "ДПР");
    Label4 = boldText(this, "Label4", 4320, 1560, 2295, 255, "ДПМ");
    Label5 = boldText(this, "Label5", 4320, 2760, 2295, 255, "Произвольный тип");
    Command1 = okButton(this, 2880, 3360, 1215, 495);

    for (std::int16_t i = 0; i < 3; ++i)
        connect(Label6[i], &ui::Label::Click, this, [this, i] { Label6_Click(i); });
    connect(Option1, &ui::OptionButton::Click, this, &Sel_Data::option1_Click);
    connect(Option2, &ui::OptionButton::Click, this, &Sel_Data::Option2_Click);
    connect(Option3, &ui::OptionButton::Click, this, &Sel_Data::Option3_Click);
    connect(Option4, &ui::OptionButton::Click, this, &Sel_Data::Option4_Click);
    connect(Option5, &ui::OptionButton::Click, this, &Sel_Data::Option5_Click);
    connect(Command1, &ui::CommandButton::Click, this, &Sel_Data::Command1_Click);
}

std::array<ui::OptionButton*, 5> Sel_Data::Options() const {
    return {Option1, Option2, Option3, Option4, Option5};
}

void Sel_Data::Fill_Names(const std::uint8_t& s) {
    const std::array<QString, 5>* names = s == 0 ? &DPR_Names : s == 5 ? &DPM_Names : nullptr;
    if (!names) return;
    for (std::size_t k = 0; k < Label7.size(); ++k) Label7[k]->setCaption((*names)[k]);
}

void Sel_Data::Enbl_Opt(const std::int16_t& f) {
    for (ui::OptionButton* o : Options()) o->setEnabled(f != 0);
}

void Sel_Data::Tick(int ticked) {
    for (int i = 0; i < 3; ++i) Label6[i]->setCaption(i == ticked ? Tick_Sign : Blank);
}

void Sel_Data::Form_Load() {
    MtrSel = m_.sel.MtrNum;
    Loc_Ser = m_.sel.MtrSer;
    Fr_Dm = m_.sel.MtrFree;

    // Models k and k + 5 share the row k.
    const int num = m_.sel.MtrNum;
    if (num >= 1 && num <= 10) Options()[(num - 1) % 5]->setValue(true);

    if (m_.sel.MtrFree == kv::True) {
        Label6[2]->setCaption(Tick_Sign);
        Enbl_Opt(kv::False);
    } else if (m_.sel.MtrFree == kv::False && (m_.sel.MtrSer == 0 || m_.sel.MtrSer == 5)) {
        Label6[m_.sel.MtrSer == 0 ? 0 : 1]->setCaption(Tick_Sign);
        Enbl_Opt(kv::True);
        Fill_Names(m_.sel.MtrSer);
    }
}

void Sel_Data::Label6_Click(std::int16_t Index) {
    switch (Index) {
    case 0:
    case 1:
        // The row stays: MtrSel moves by 5 exactly when the series changes.
        Tick(Index);
        if (Index == 0 && Loc_Ser == 5) MtrSel -= 5;
        if (Index == 1 && Loc_Ser == 0) MtrSel += 5;
        Fr_Dm = kv::False;
        Loc_Ser = Index == 0 ? 0 : 5;
        Enbl_Opt(kv::True);
        Fill_Names(Loc_Ser);
        break;
    case 2:
        Tick(2);
        Fr_Dm = kv::True;
        Enbl_Opt(kv::False);
        for (ui::Label* name : Label7) name->setCaption(QString());
        break;
    default: break;
    }
}

void Sel_Data::option1_Click() { MtrSel = Loc_Ser + 1; }
void Sel_Data::Option2_Click() { MtrSel = Loc_Ser + 2; }
void Sel_Data::Option3_Click() { MtrSel = Loc_Ser + 3; }
void Sel_Data::Option4_Click() { MtrSel = Loc_Ser + 4; }
void Sel_Data::Option5_Click() { MtrSel = Loc_Ser + 5; }

void Sel_Data::Command1_Click() {
    m_.Set_Free(Fr_Dm);
    m_.Set_Ser(Loc_Ser);
    m_.Load_Mtr(MtrSel);
    Unload();
}

}  // namespace selection
