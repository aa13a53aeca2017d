#pragma once
// The shared state of the program: the current motor, how it was chosen, the
// derived quantities and the few variables through which windows pass state.
// One object of this class is created at start-up and given to every window.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "PseudoRandom.h"

namespace kv {

// Reference data of a motor, in the order of the catalogue's columns.
struct Mtr_Par {
    double Uh = 0;    // rated supply voltage, V
    double P2h = 0;   // rated shaft power, W
    double nh = 0;    // rated speed, rpm
    double Mh = 0;    // rated shaft torque, mN·m
    double Ih = 0;    // rated current, A
    double KPDh = 0;  // efficiency at the rated point, %
    double I0 = 0;    // no-load current, A
    double Ms = 0;    // starting (stall) torque, mN·m
    double Ut = 0;    // starting (break-away) voltage, V
    double dUsh = 0;  // voltage drop under the pair of brushes, V
};

struct Mtr_Drv {
    double n_0 = 0;  // ideal no-load speed at Uh, rpm
    double Is = 0;   // stall current at Uh, A
    double It = 0;   // no-load current at Ut, A
};

struct Sel_State {
    std::uint8_t MtrNum = 0;   // model 1..10
    std::uint8_t MtrSer = 0;   // series offset: 0 ДПР, 5 ДПМ
    std::int16_t MtrFree = 0;  // 0 catalogue motor, -1 arbitrary type
};

struct Stend_Pt {
    double StendU = 0;  // V
    double StendM = 0;  // mN·m
};

struct Win_Sel {
    std::uint8_t Chrct_Sel = 0;  // 1 working, 2 mechanical, 3 regulating
    std::uint8_t Sch_Ser = 0;    // 0 ДПР, 1 ДПМ
};

struct Mtr_Cat_Row {
    std::string_view name;  // UTF-8
    Mtr_Par par;
};

// Flags are 16-bit: -1 true, 0 false.
inline constexpr std::int16_t True = -1;
inline constexpr std::int16_t False = 0;

inline constexpr std::string_view FreeTypeName = "Произвольный";

// Row k of the catalogue is Mtr_Cat[k - 1].
extern const std::array<Mtr_Cat_Row, 10> Mtr_Cat;

class Module1 {
public:
    // Hidden window
    std::int32_t MM_Step = 0;
    std::int16_t MM_Allow = 0;
    std::int16_t MM_Date = 0;
    std::uint8_t MM_Clicks = 0;

    Win_Sel win;
    std::string MtrName;  // UTF-8
    Sel_State sel;
    Mtr_Par par;
    Mtr_Drv drv;
    double Ku = 0;
    Stend_Pt stend;

    // The platform's pseudo-random generator; never reseeded.
    PseudoRandom rnd;

    // Decimal sign of the user's regional settings, read once at start-up;
    // chart labels use it.
    std::string DecimalSign = ".";

    // Commit a selection: always Set_Free, Set_Ser, Load_Mtr in this order.
    void Set_Free(const std::int16_t& v);
    void Set_Ser(const std::uint8_t& v);
    void Load_Mtr(const std::uint8_t& k);

    void Calc_Drv();
    double Calc_n(const double& U, const double& M);
    double Calc_I(const double& U, const double& M);

    // What the main window's start-up does: arms the hidden window, commits
    // catalogue model 1 of series ДПР as a selection is committed, and
    // computes its derived quantities.
    void Start_Up();
};

// Why the equations are not defined for a parameter set: the first of these
// reasons that holds, in this order.
enum class Eq_Fault : std::uint8_t {
    None,          // defined
    NotFinite,     // a reference value is not a finite number
    MhZero,        // Is divides by Mh
    MsZero,        // speed and current divide by Ms
    MsEqualsMh,    // n_0 divides by Ms - Mh
    UhEqualsdUsh,  // It divides by Uh - dUsh
    UhEqualsUt,    // Ku divides by Uh - Ut
    n0NotFinite,   // n_0 overflows
    IsNotFinite,   // Is overflows
    ItNotFinite,   // It overflows
};

struct Eq_Verdict {
    Eq_Fault fault = Eq_Fault::None;
    // The reference value at fault, the one to mend: the value that is not
    // finite, the divisor that is zero (Ms for Ms = Mh, Uh for the voltage
    // differences), and for a derived quantity that overflows the value it
    // grows with (nh for n_0, Ih for Is, Ut for It). Null when defined.
    double Mtr_Par::*quantity = nullptr;
};

// Whether the equations are defined for p: every value finite, every divisor
// nonzero and the derived quantities finite, and if not, why. Data typed for
// the arbitrary type can break this; the windows that compute with them ask
// first.
Eq_Verdict Eq_Check(const Mtr_Par& p);
bool Eq_Defined(const Mtr_Par& p);

// Text of a number in text boxes and readings: the invariant text with a 0
// added for 0 < |x| < 1: before the whole text of a positive value
// ("0 .925"), between the minus sign and the rest of a negative one ("-0.5").
std::string Num_Str(const double& x);

// The rounded maximum of a chart axis: the first ladder value not below x.
double Axis_Max(const double& x);

}  // namespace kv
