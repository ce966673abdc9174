#pragma once

// The events by which marketing judges an acquisition. The members' names are what the services receive.

namespace Norvik::inline Analytics {

enum class NV_Analytics_Conversion_Lifecycle_Event {
    New_User_Conversion,
    User_New_Conversion,
    User_M1_Conversion,
    User_Retained_Conversion,
    User_Resurected_Conversion,
};

enum class NV_Analytics_Conversion_Retention_Event {
    Retention_D0,
    Retention_D1,
    Retention_D3,
    Retention_D7,
    Retention_D10,
    Retention_D30,
    Retention_D90,
};

/// Each is the name of an `NV_Analytics_Persona` followed by "_Conversion".
enum class NV_Analytics_Conversion_Persona_Event {
    User_New_Engaged_Conversion,
    User_D1_Engaged_Conversion,
    User_D1_Engaged_High_Conversion,
    User_D3_Engaged_Conversion,
    User_D3_Engaged_High_Conversion,
    User_M1_Engaged_Conversion,
    User_Retained_Engaged_Conversion,
    User_New_Social_Conversion,
    User_M1_Social_Conversion,
    User_Retained_Social_Conversion,
    User_New_Purchaser_Conversion,
    User_M1_Purchaser_Conversion,
    User_Retained_Purchaser_Conversion,
    Power_User_New_Conversion,
    Power_User_M1_Conversion,
    Power_User_Retained_Conversion,
    Super_User_New_Conversion,
    Super_User_M1_Conversion,
    Super_User_Retained_Conversion,
};

/// Each stands for one combination of early behaviours.
enum class NV_Analytics_Conversion_UA_Event {
    Hyq_Conversion_Critical_Event_1,
    Hyq_Conversion_Critical_Event_2,
    Hyq_Conversion_Critical_Event_3,
    Hyq_Conversion_Critical_Event_4,
    Hyq_Conversion_Critical_Event_5,
    Hyq_Conversion_Critical_Event_6,
    Hyq_Conversion_Critical_Event_7,
    Hyq_Conversion_Critical_Event_8,
    Hyq_Conversion_Critical_Event_9,
    Hyq_Conversion_Critical_Event_10,
    Hyq_Conversion_Critical_Event_11,
    Hyq_Conversion_Critical_Event_12,
    Hyq_Conversion_Critical_Event_13,
    Hyq_Conversion_Critical_Event_14,
    Hyq_Conversion_Critical_Event_15,
    Hyq_Conversion_Critical_Event_16,
    Hyq_Conversion_Critical_Event_17,
    Hyq_Conversion_Critical_Event_18,
};

}  // namespace Norvik::inline Analytics
