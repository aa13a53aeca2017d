#include "Module1.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Bits.h"

namespace {

using kv::Module1;
using kv::Mtr_Cat;
using kv::Mtr_Par;

using kvtest::expectSameBits;
using kvtest::Inf;
using kvtest::NaN;

// Six significant digits, as the worked values are given.
std::string sig6(double x) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 6);
    return std::string(buf, res.ptr);
}

std::array<double, 10> values(const Mtr_Par& p) {
    return {p.Uh, p.P2h, p.nh, p.Mh, p.Ih, p.KPDh, p.I0, p.Ms, p.Ut, p.dUsh};
}

void expectSamePar(const Mtr_Par& actual, const Mtr_Par& expected) {
    const auto a = values(actual);
    const auto e = values(expected);
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "member " << i);
        expectSameBits(a[i], e[i]);
    }
}

const Mtr_Par Typed{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

void commit(Module1& m, std::int16_t free, std::uint8_t ser, std::uint8_t k) {
    m.Set_Free(free);
    m.Set_Ser(ser);
    m.Load_Mtr(k);
}

TEST(Selection, StartUpLoadsModelOne) {
    Module1 m;
    m.Start_Up();
    EXPECT_EQ(m.MM_Allow, -1);
    EXPECT_EQ(m.sel.MtrNum, 1);
    EXPECT_EQ(m.sel.MtrSer, 0);
    EXPECT_EQ(m.sel.MtrFree, 0);
    EXPECT_EQ(m.MtrName, "ДПР-2-Н1-01");
    EXPECT_EQ(m.par.Uh, 12);
    EXPECT_EQ(m.par.nh, 9000);
    EXPECT_EQ(m.par.dUsh, 0.2);
    EXPECT_EQ(sig6(m.drv.n_0), "11247.1");
}

TEST(Selection, LoadMtrBranches) {
    struct Case {
        std::int16_t free;
        std::uint8_t k;
        const char* name;  // nullptr: the previous name stays
        std::size_t row;   // 0: the previous parameters stay
    };
    const Case cases[] = {
        {0, 9, "ДПМ-30-Н1-01/02", 9}, {0, 1, "ДПР-2-Н1-01", 1},   {0, 6, "ДПМ-20-Н1-02", 6},
        {0, 10, "ДПМ-35-Н1-02", 10},  {-1, 3, "Произвольный", 0}, {-1, 0, "Произвольный", 0},
        {0, 0, nullptr, 0},           {0, 11, nullptr, 0},        {0, 255, nullptr, 0},
        {1, 2, nullptr, 0},           {-2, 2, nullptr, 0},        {-32768, 5, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "MtrFree " << c.free << ", k " << int(c.k));
        Module1 m;
        m.MtrName = "before";
        m.par = Typed;
        m.drv = {1, 2, 3};
        m.sel.MtrSer = 7;
        m.Set_Free(c.free);
        m.Load_Mtr(c.k);
        EXPECT_EQ(m.sel.MtrNum, c.k);
        EXPECT_EQ(m.sel.MtrFree, c.free);
        EXPECT_EQ(m.sel.MtrSer, 7);
        EXPECT_EQ(m.MtrName, c.name ? c.name : "before");
        expectSamePar(m.par, c.row ? Mtr_Cat[c.row - 1].par : Typed);
        // Loading never recomputes the derived quantities.
        EXPECT_EQ(m.drv.n_0, 1);
        EXPECT_EQ(m.drv.Is, 2);
        EXPECT_EQ(m.drv.It, 3);
    }
}

TEST(Selection, ModelNineHasItsSlashAndItsData) {
    Module1 m;
    commit(m, 0, 5, 9);
    EXPECT_EQ(m.MtrName, "ДПМ-30-Н1-01/02");
    EXPECT_EQ(m.par.Uh, 29);
    EXPECT_EQ(m.par.Ms, 67.7);
}

TEST(Selection, ArbitraryTypeStartsFromTheMotorCurrentBefore) {
    Module1 m;
    m.Start_Up();
    const kv::Mtr_Drv modelOne = m.drv;

    commit(m, -1, 0, 2);
    EXPECT_EQ(m.MtrName, "Произвольный");
    expectSamePar(m.par, Mtr_Cat[0].par);
    m.par = Typed;  // what the technical-data window stores

    commit(m, 0, 5, 7);
    expectSamePar(m.par, Mtr_Cat[6].par);
    EXPECT_EQ(m.drv.n_0, modelOne.n_0);  // still model 1 until Calc_Drv
    EXPECT_EQ(m.drv.Is, modelOne.Is);
    EXPECT_EQ(m.drv.It, modelOne.It);

    commit(m, -1, 5, 8);
    EXPECT_EQ(m.sel.MtrNum, 8);
    expectSamePar(m.par, Mtr_Cat[6].par);  // not the values typed before
}

TEST(Catalogue, RowsAreConsistentInThemselves) {
    for (const auto& row : Mtr_Cat) {
        SCOPED_TRACE(std::string(row.name));
        const Mtr_Par& p = row.par;
        EXPECT_GT(p.Ms, p.Mh);
        EXPECT_GT(p.Mh, 0);
        EXPECT_GT(p.Uh, p.dUsh);
        EXPECT_GT(p.Uh, p.Ut);
        const double shaftPower = p.Mh * p.nh * 2 * std::acos(-1.0) / 60 * 1e-3;
        EXPECT_NEAR(p.P2h / shaftPower, 1, 0.002);
        EXPECT_NEAR(p.KPDh / (100 * p.P2h / (p.Uh * p.Ih)), 1, 0.0025);
        EXPECT_TRUE(kv::Eq_Defined(p));
    }
}

TEST(Catalogue, EveryValueReadsBackFromItsTextBitForBit) {
    for (const auto& row : Mtr_Cat) {
        SCOPED_TRACE(std::string(row.name));
        for (const double v : values(row.par)) {
            const std::string text = kv::Num_Str(v);
            SCOPED_TRACE(text);
            expectSameBits(kv::readNumber(text), v);
        }
    }
}

TEST(Equations, DerivedQuantitiesAndRatedPointOfEveryModel) {
    struct Case {
        const char* name;
        const char* n_0;
        const char* Is;
        const char* It;
        bool speedExact;    // the rated speed comes back bit for bit
        bool currentExact;  // the rated current comes back bit for bit
    };
    const Case cases[] = {
        {"ДПР-2-Н1-01", "11247.1", "0.513499", "0.0261101", true, true},
        {"ДПР-32-Н1-07", "5765.42", "0.501837", "0.0283647", true, true},
        {"ДПР-42-Н1-02", "7364.52", "0.810587", "0.0316635", true, true},
        {"ДПР-52-Н1-02", "6581.68", "3.00453", "0.0352093", true, false},
        {"ДПР-62-Н1-02", "6614.42", "5.85297", "0.0800211", true, true},
        {"ДПМ-20-Н1-02", "5539.43", "0.116558", "0.025497", false, true},
        {"ДПМ-20-Н1-12", "7737.08", "0.778291", "0.0845968", true, true},
        {"ДПМ-25-Н1-01", "10103.7", "1.25093", "0.0815826", true, true},
        {"ДПМ-30-Н1-01/02", "10016.4", "2.9091", "0.158103", true, true},
        {"ДПМ-35-Н1-02", "4283.11", "1.33202", "0.0936577", true, true},
    };
    for (std::uint8_t k = 1; k <= 10; ++k) {
        const Case& c = cases[k - 1];
        SCOPED_TRACE(c.name);
        Module1 m;
        commit(m, 0, k <= 5 ? 0 : 5, k);
        m.Calc_Drv();
        EXPECT_EQ(m.MtrName, c.name);
        EXPECT_EQ(sig6(m.drv.n_0), c.n_0);
        EXPECT_EQ(sig6(m.drv.Is), c.Is);
        EXPECT_EQ(sig6(m.drv.It), c.It);

        const double n = m.Calc_n(m.par.Uh, m.par.Mh);
        EXPECT_EQ(m.Ku, 1);
        const double I = m.Calc_I(m.par.Uh, m.par.Mh);
        EXPECT_EQ(m.Ku, 1);
        EXPECT_EQ(kv::invariantText(n), kv::invariantText(m.par.nh));
        EXPECT_EQ(kv::invariantText(I), kv::invariantText(m.par.Ih));
        EXPECT_EQ(n == m.par.nh, c.speedExact);
        EXPECT_EQ(I == m.par.Ih, c.currentExact);

        // The speed lines end exactly at standstill.
        EXPECT_EQ(m.Calc_n(m.par.Ut, 0.0), 0);
        EXPECT_EQ(m.Calc_n(m.par.Uh, m.par.Ms), 0);
    }
}

TEST(Equations, ModelOneAtItsWorkedPoints) {
    struct Case {
        double U, M;
        const char *Ku, *n, *I;
    };
    const Case cases[] = {
        {12, 0, "1", "11247.1", "0.023"},
        {12, 4.91, "1", "0", "0.513499"},
        {0.8, 0, "0", "0", "0.0261101"},
        {6, 2, "0.464286", "640.566", "0.224462"},
        {4.8, 0, "0.357143", "4016.83", "0.0249994"},
        {14.4, 0, "1.21429", "13657.2", "0.0223335"},
        {0, 0, "-0.0714286", "-803.367", "0.0263323"},
        {12, 9.82, "1", "-11247.1", "1.004"},
    };
    Module1 m;
    m.Start_Up();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "U " << c.U << ", M " << c.M);
        m.Ku = NaN;
        EXPECT_EQ(sig6(m.Calc_n(c.U, c.M)), c.n);
        EXPECT_EQ(sig6(m.Ku), c.Ku);
        m.Ku = NaN;
        EXPECT_EQ(sig6(m.Calc_I(c.U, c.M)), c.I);
        EXPECT_EQ(sig6(m.Ku), c.Ku);
    }
}

TEST(Equations, KuBelongsToTheLastCall) {
    Module1 m;
    m.Start_Up();
    m.Calc_n(4.8, 0.0);
    EXPECT_EQ(sig6(m.Ku), "0.357143");
    EXPECT_EQ(sig6(m.Ku * m.par.Ms), "1.75357");  // stall torque of that curve
    m.Calc_I(6.0, 0.0);
    EXPECT_EQ(sig6(m.Ku), "0.464286");
}

// Each reason names the fault and the value to mend; where several hold,
// the first in the model's order is given.
TEST(Equations, DataOutsideTheLimitsAreRecognisedWithTheirReason) {
    using F = kv::Eq_Fault;
    using P = Mtr_Par;
    struct Case {
        const char* what;
        Mtr_Par p;
        F fault;
        double P::*quantity;
    };
    Mtr_Par base = Mtr_Cat[0].par;
    auto with = [&base](std::initializer_list<std::pair<double P::*, double>> values) {
        Mtr_Par p = base;
        for (const auto& [member, v] : values) p.*member = v;
        return p;
    };
    const Case cases[] = {
        {"Mh = Ms", with({{&P::Mh, base.Ms}}), F::MsEqualsMh, &P::Ms},
        {"Mh = 0", with({{&P::Mh, 0}}), F::MhZero, &P::Mh},
        {"Ms = 0", with({{&P::Ms, 0}}), F::MsZero, &P::Ms},
        {"Mh = Ms = 0", with({{&P::Mh, 0}, {&P::Ms, 0}}), F::MhZero, &P::Mh},
        {"Uh = dUsh", with({{&P::dUsh, base.Uh}}), F::UhEqualsdUsh, &P::Uh},
        {"Uh = Ut", with({{&P::Ut, base.Uh}}), F::UhEqualsUt, &P::Uh},
        {"Uh = Ut = dUsh", with({{&P::Ut, base.Uh}, {&P::dUsh, base.Uh}}), F::UhEqualsdUsh, &P::Uh},
        {"nh huge", with({{&P::nh, 1e308}}), F::n0NotFinite, &P::nh},
        {"Ih huge", with({{&P::Ih, 1e308}}), F::IsNotFinite, &P::Ih},
        {"Ut huge, Uh small", with({{&P::Ut, 1e308}, {&P::Uh, 0.3}}), F::ItNotFinite, &P::Ut},
        {"P2h infinite", with({{&P::P2h, Inf}}), F::NotFinite, &P::P2h},
        {"Ih not a number", with({{&P::Ih, NaN}}), F::NotFinite, &P::Ih},
        {"two not finite, Mh = 0", with({{&P::dUsh, -Inf}, {&P::Ms, NaN}, {&P::Mh, 0}}), F::NotFinite,
         &P::Ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const kv::Eq_Verdict v = kv::Eq_Check(c.p);
        EXPECT_EQ(v.fault, c.fault);
        EXPECT_TRUE(v.quantity == c.quantity);
        EXPECT_FALSE(kv::Eq_Defined(c.p));
        // The equations still run on such data without faults.
        Module1 m;
        m.par = c.p;
        m.Calc_Drv();
        m.Calc_n(6.0, 1.0);
        m.Calc_I(6.0, 1.0);
    }
    const kv::Eq_Verdict fine = kv::Eq_Check(base);
    EXPECT_EQ(fine.fault, F::None);
    EXPECT_TRUE(fine.quantity == nullptr);
}

TEST(NumStr, WorkedExamples) {
    struct Case {
        double x;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {12, " 12"},       {9000, " 9000"},     {63.7, " 63.7"},      {1, " 1"},
        {0, " 0"},         {-0.0, " 0"},        {0.925, "0 .925"},    {0.023, "0 .023"},
        {-1, "-1"},        {-2.75, "-2.75"},    {-0.5, "-0.5"},       {1e-5, "0 1E-05"},
        {-1.5e-7, "-01.5E-07"}, {0.9999999999999999, "0 1"}, {1e20, " 1E+20"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(kv::Num_Str(c.x), c.text);
        EXPECT_EQ(kv::readNumber(kv::Num_Str(c.x)), kv::readNumber(kv::invariantText(c.x)));
    }
}

TEST(AxisMax, WorkedExamples) {
    struct Case {
        double x, top;
    };
    const Case cases[] = {
        {-5, 10},          {0, 10},        {4.91, 10},      {10, 10},         {10.000001, 15},
        {49.1, 50},        {55, 55},       {57, 60},        {60, 60},         {60.5, 100},
        {101, 150},        {600, 600},     {601, 1000},     {5765.42, 6000},  {6000.5, 10000},
        {11247.14, 15000}, {60000, 60000}, {60001, 100000}, {250000, 100000}, {NaN, 100000},
        {Inf, 100000},     {-Inf, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(kv::Axis_Max(c.x), c.top);
    }
}

TEST(AxisMax, EveryStepOfTheLadder) {
    std::vector<double> ladder;
    for (double decade : {10.0, 100.0, 1000.0, 10000.0})
        for (int i = 2; i <= 12; ++i) ladder.push_back(decade * i / 2);
    ladder.push_back(100000);
    ASSERT_EQ(ladder.size(), 45u);
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        SCOPED_TRACE(ladder[i]);
        EXPECT_EQ(kv::Axis_Max(ladder[i]), ladder[i]);
        const double next = i + 1 < ladder.size() ? ladder[i + 1] : 100000;
        EXPECT_EQ(kv::Axis_Max(std::nextafter(ladder[i], Inf)), next);
    }
}

TEST(PseudoRandom, EveryValueOfTheFullPeriodLiesInTheUnitInterval) {
    kv::PseudoRandom r;
    const float first = r.next();
    constexpr std::uint32_t Period = 1u << 24;
    std::uint32_t outside = 0, earlyRepeats = 0, lowerHalf = 0;
    for (std::uint32_t i = 1; i < Period; ++i) {
        const float v = r.next();
        outside += !(v >= 0.0f && v < 1.0f);
        earlyRepeats += v == first;
        lowerHalf += v < 0.5f;
    }
    EXPECT_EQ(outside, 0u);
    EXPECT_EQ(earlyRepeats, 0u);
    EXPECT_EQ(lowerHalf, Period / 2 - (first < 0.5f ? 1 : 0));
    EXPECT_EQ(r.next(), first);
}

TEST(PseudoRandom, EveryFreshModelDrawsTheSameSequence) {
    Module1 a;
    Module1 b;
    kv::PseudoRandom alone;
    bool allEqual = true;
    for (int i = 0; i < 1000; ++i) {
        const float v = a.rnd.next();
        allEqual = allEqual && v == b.rnd.next() && v == alone.next();
    }
    EXPECT_TRUE(allEqual);
}

}  // namespace
