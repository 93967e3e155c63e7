#include "payout/PrizeRules.h"

#include <cmath>
#include <string>

#include "app/RuntimeError.h"
#include "official/clsXmlResult.h"
#include "payout/PrizeCap.h"

namespace brenvik {
namespace {

// Terms of a Poisson sum below this share of the sum no longer change it.
constexpr double Negligible = 1e-18;

// A carry-over beyond this is no figure of a real round (the largest ever were some billions).
constexpr double MaxCarryOver = 1e13;

}  // namespace

GradePrize::GradePrize(double pool, std::optional<double> cap) : pool_(pool), cap_(cap) {
    if (cap_ && *cap_ >= 0 && pool_ > *cap_) {
        binds_ = true;
        m_ = std::floor(pool_ / *cap_) - 1;
        logFactM_ = std::lgamma(m_ + 1);
        logFactM1_ = std::lgamma(m_ + 2);
    }
}

double GradePrize::operator()(double lambda) const {
    if (pool_ <= 0) return 0;
    if (binds_) return capped(lambda);
    if (lambda <= 0) return pool_;
    return pool_ * -std::expm1(-lambda) / lambda;
}

double GradePrize::capped(double lambda) const {
    const double cap = *cap_;
    if (lambda <= 0) return cap;  // the lone winner
    const double logLambda = std::log(lambda);
    double below = 0;  // P(X <= m)
    double above = 0;  // P(X >= m + 2)
    if (lambda <= m_ + 1) {
        // The bulk lies at or below m: sum the upper tail, whose terms fall from m + 1 on.
        const double atM1 = std::exp(-lambda + (m_ + 1) * logLambda - logFactM1_);
        double term = atM1;
        for (double x = m_ + 2;; ++x) {
            term *= lambda / x;
            if (term <= above * Negligible || term == 0) break;
            above += term;
        }
        below = 1 - atM1 - above;
    } else {
        // The bulk lies above m: sum the lower part, whose terms fall from m down.
        const double atM = std::exp(-lambda + m_ * logLambda - logFactM_);
        double term = atM;
        below = term;
        for (double x = m_; x > 0; --x) {
            term *= x / lambda;
            if (term <= below * Negligible) break;
            below += term;
        }
        above = 1 - below - atM * lambda / (m_ + 1);
    }
    double value = cap * below;
    if (above > 0) value += pool_ / lambda * above;
    return value;
}

PrizeRules PrizeRules::For(int32_t round, int64_t tickets, const std::array<double, 4>& carryOver) {
    PrizeRules rules;
    rules.Round = round;
    rules.N = tickets;
    rules.Parameters = clsMoney::Parameters(round);
    rules.CarryOver = carryOver;
    rules.CarryOver[0] = 0;
    for (std::size_t g = 1; g <= 3; ++g) {
        // 100 x R x S_g has at most six decimals: one rounding from the exact integers.
        const double perTicket =
            static_cast<double>(rules.Parameters.R.raw() * rules.Parameters.S[g].raw() * 100) /
            (static_cast<double>(Currency::Scale) * Currency::Scale);
        rules.Pool[g] = static_cast<double>(tickets) * perTicket + rules.CarryOver[g];
    }
    rules.Cap[1] = FirstPrizeCap(round, rules.CarryOver[1]);
    return rules;
}

std::array<double, 4> CarryOverInto(const std::optional<ResultRecord>& previous,
                                    std::optional<double> firstOverride) {
    std::array<double, 4> carry{};
    if (previous)
        for (std::size_t g = 1; g <= 3; ++g) carry[g] = previous->CarryOver[g].toDouble();
    if (firstOverride) carry[1] = *firstOverride;
    return carry;
}

std::optional<ResultRecord> CachedPreviousResult(int32_t round) {
    if (round <= 1) return std::nullopt;
    clsXmlResult xml;
    if (!xml.XmlLoad(xml.GetFileName(round - 1, ""))) return std::nullopt;
    if (xml.Result().Kaisaikai != round - 1) return std::nullopt;
    return xml.Result();
}

ValueResult<double> ParseCarryOver(std::string_view text) {
    std::string plain;
    for (const char c : text)
        if (c != ',') plain += c;
    const std::string bad = "繰越金は0以上の金額（円）で指定して下さい: " + std::string(text);
    try {
        const Currency value = Currency::parse(plain);
        if (value < Currency() || value.toDouble() > MaxCarryOver)
            return ValueResult<double>::fail(bad);
        return ValueResult<double>::ok(value.toDouble());
    } catch (const RuntimeError&) {
        return ValueResult<double>::fail(bad);
    }
}

}  // namespace brenvik
