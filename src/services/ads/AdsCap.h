#pragma once

#include <string>

namespace Tolvane::Ads {

/// A daily cap of the AdsConfig table; a missing or unreadable one counts as 0 (logged), so that no ad
/// is ever offered under an undefined cap.
int ReadDailyCap(const std::string& fieldName);
/// The ad-mediation application key: the settings file's, else the table's. Never logged.
std::string ReadAppKey();

} // namespace Tolvane::Ads
