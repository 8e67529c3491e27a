/*
 * Holds the outcome of a social login, which reads as failed until success is set, and fixed
 * provider names.
 */
#pragma once

namespace Tolvane::Social {

struct LoginResult {
    bool success = false;
};

/// Names of the social-login providers.
struct SocialServiceName {
    static constexpr const char* Facebook = "Facebook";
    static constexpr const char* Apple = "Apple";
    static constexpr const char* GameCenter = "GameCenter";
    static constexpr const char* GooglePlay = "GooglePlay";
};

} // namespace Tolvane::Social
