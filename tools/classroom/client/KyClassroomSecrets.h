#pragma once

#include <QLatin1String>

// Every password and token that the simulated classroom hands out or expects. Each value is
// found nowhere else, so a copy of one in a panel's log or settings files is a leak. The
// numeric ones are only recognised where they stand as a whole value.
namespace KyClassroomSecrets {

inline constexpr QLatin1String loginPassword{"secret"};
inline constexpr QLatin1String deviceToken{"device-token"};
inline constexpr QLatin1String userToken{"user-token"};
inline constexpr QLatin1String lessonPassword{"lesson-pass"};
inline constexpr QLatin1String h323Password{"h323-secret"};
inline constexpr QLatin1String sipPassword{"sip-secret"};
inline constexpr QLatin1String cameraPassword{"cam-secret"};
inline constexpr QLatin1String wifiPassword{"letmein-2024"};
// The protected course; the administrator's and the screen lock's PIN that journeys set.
inline constexpr QLatin1String coursePassword{"8907"};
inline constexpr QLatin1String pin{"246810"};

inline constexpr QLatin1String texts[]
    = {loginPassword, deviceToken, userToken, lessonPassword, h323Password, sipPassword, cameraPassword, wifiPassword};
inline constexpr QLatin1String numbers[] = {coursePassword, pin};

} // namespace KyClassroomSecrets
