#pragma once

namespace Norvik::inline Analytics {

/// The kinds of player that marketing tells apart. Flags; the statistics keep a list of those reached.
enum class NV_Analytics_Persona {
    Default = 1 << 0,
    New_Not_Fully_Onboarded = 1 << 1,
    New_Onboarded = 1 << 2,
    User_New_Engaged = 1 << 3,
    User_M1_Engaged = 1 << 4,
    User_Retained_Engaged = 1 << 5,
    User_New_Social = 1 << 6,
    User_M1_Social = 1 << 7,
    User_Retained_Social = 1 << 8,
    User_New_Purchaser = 1 << 9,
    User_M1_Purchaser = 1 << 10,
    User_Retained_Purchaser = 1 << 11,
    Power_User_New = 1 << 12,
    Power_User_M1 = 1 << 13,
    Power_User_Retained = 1 << 14,
    Super_User_New = 1 << 15,
    Super_User_M1 = 1 << 16,
    Super_User_Retained = 1 << 17,
    User_D1_Engaged = 1 << 18,
    User_D1_Engaged_High = 1 << 19,
    User_D3_Engaged = 1 << 20,
    User_D3_Engaged_High = 1 << 21,
};

}  // namespace Norvik::inline Analytics
