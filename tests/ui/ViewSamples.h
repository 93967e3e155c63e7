#pragma once

#include "engine/MultiTypes.h"
#include "engine/PictureText.h"
#include "official/ScheduleRecord.h"
#include "official/VoteRecord.h"

namespace brenvik::test {

// A round as the views show it: 13 matches (match 6 without a date) with vote ratios from
// even to lopsided, a few parts narrow enough to shorten their percentages.
inline ScheduleRecord sampleSchedule() {
    static const char* const sides[13][2] = {
        {"札幌", "鹿島"},     {"浦和", "柏"},       {"ＦＣ東京", "川崎Ｆ"}, {"横浜Ｍ", "湘南"},
        {"新潟", "清水"},     {"名古屋", "Ｇ大阪"}, {"Ｃ大阪", "神戸"},     {"広島", "福岡"},
        {"鳥栖", "長崎"},     {"甲府", "千葉"},     {"仙台", "山形"},       {"水戸", "栃木"},
        {"大宮", "横浜ＦＣ"},
    };
    ScheduleRecord r;
    r.Kaisaikai = 1234;
    for (std::size_t m = 1; m <= 13; ++m) {
        r.Matches[m].Home = sides[m - 1][0];
        r.Matches[m].Away = sides[m - 1][1];
        r.Matches[m].MatchState = "VS";
        if (m != 6) r.Matches[m].MatchDate = DateTime::fromDate(2024, 4, m <= 7 ? 6 : 7);
    }
    return r;
}

inline VoteRecord sampleVotes() {
    // Home, draw, away in percent.
    static const char* const ratios[13][3] = {
        {"50.00", "30.00", "20.00"}, {"33.33", "33.33", "33.34"}, {"72.15", "20.41", "7.44"},
        {"12.50", "25.00", "62.50"}, {"45.67", "28.90", "25.43"}, {"3.10", "6.20", "90.70"},
        {"61.00", "24.00", "15.00"}, {"40.00", "35.00", "25.00"}, {"28.41", "31.77", "39.82"},
        {"88.88", "8.12", "3.00"},   {"55.55", "22.22", "22.23"}, {"19.99", "40.01", "40.00"},
        {"36.60", "27.30", "36.10"},
    };
    VoteRecord v;
    v.Kaisaikai = 1234;
    for (std::size_t m = 1; m <= 13; ++m) {
        v.Matches[m].Outcomes[1].Ratio = Currency::parse(ratios[m - 1][0]);
        v.Matches[m].Outcomes[0].Ratio = Currency::parse(ratios[m - 1][1]);
        v.Matches[m].Outcomes[2].Ratio = Currency::parse(ratios[m - 1][2]);
    }
    return v;
}

// Marks with every value on the sheet: a multi with roles (1 本命, 2 対抗, 3 穴), and the
// values of the result and single sheets (4, 5) in the last matches.
inline MultiMarks sampleMarks() {
    MultiMarks m{};
    auto set = [&m](int outcome, int match, uint8_t value) {
        const int base = outcome == 1 ? 0 : outcome == 0 ? 13 : 26;
        m[static_cast<std::size_t>(base + match)] = value;
    };
    set(1, 1, 2);
    set(0, 2, 2);
    set(1, 3, 1);
    set(0, 3, 2);
    set(2, 4, 2);
    set(1, 5, 1);
    set(0, 5, 2);
    set(2, 5, 3);
    set(1, 6, 2);
    set(0, 7, 1);
    set(2, 7, 2);
    set(2, 8, 2);
    set(1, 9, 2);
    set(0, 10, 2);
    set(1, 11, 4);
    set(0, 11, 4);
    set(2, 12, 5);
    return m;
}

inline PictureText sampleHelp() {
    PictureText t;
    t.Left(8);
    t.Top(5);
    t.CPrint("\\5マルチの形\\0 : \\2W 3\\0 / \\3T 2\\0\\/");
    t.CPrint("\\1本命が外れても当たる条件マルチを選ぶと、少ない口数で買えます。\\/");
    t.CPrint("");
    t.CPrint("\\6右クリック\\0で本命・対抗・穴を選びます。\\7左クリック\\0で印を付けます。\\/");
    return t;
}

}  // namespace brenvik::test
