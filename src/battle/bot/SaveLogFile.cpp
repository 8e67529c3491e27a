/*
 * Keeps the battle log as lines in memory and mirrors them to a CSV file. The lines and flags are
 * static, so every caller shares them. WriteLog first makes sure the old file has been loaded,
 * then adds its line and either rewrites the file or appends to it, depending on how that load
 * went. It takes a finished line, so cells go through ArrayToString beforehand.
 */
#include "battle/bot/SaveLogFile.h"

#include "engine/core/Log.h"
#include "framework/app/AppSettings.h"

#include <filesystem>
#include <fstream>

namespace Grimhollow {
namespace {

// Written at the head of each rewrite and stripped from the first line on load; otherwise it would
// pile up in front of the header.
const std::string ByteOrderMark = "\xEF\xBB\xBF";

/// Whether `text` is well-formed UTF-8: a log with other bytes was not written by us.
bool IsUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte tell how many continuation bytes follow. For the bytes
        // C3 A9, C3 >> 5 is 6, so one more is expected, and A9 >> 6 is 2, which marks a
        // continuation.
        int extra = byte < 0x80           ? 0
                    : (byte >> 5) == 0x6  ? 1
                    : (byte >> 4) == 0xE  ? 2
                    : (byte >> 3) == 0x1E ? 3
                                          : -1;
        // Also catches a sequence cut off by the end of the text: a lone C3 at index 0 of a
        // one-byte text gives 0 + 1 >= 1.
        if (extra < 0 || i + std::size_t(extra) >= text.size()) {
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(text[i + std::size_t(k)]) >> 6) != 0x2) {
                return false;
            }
        }
        i += std::size_t(extra) + 1;
    }
    return true;
}

bool NeedsQuotes(const std::string& cell) {
    return cell.find_first_of(",\"\r\n") != std::string::npos;
}

} // namespace

const std::vector<std::string>& SaveLogFile::Columns() {
    static const std::vector<std::string> columns = {
        "date",         "mission",       "result",    "botName",        "healsRemaining", "time",
        "HP Player",    "Revive Amount", "MainId",    "MainChanged",    "MainBullet",     "MeleeId",
        "MeleeChanged", "MeleeBullet",   "SpecialId", "SpecialChanged", "SpecialBullet",  "HeavyId",
        "HeavyChanged", "HeavyBullet",   "HP Zombie"};
    return columns;
}

std::string SaveLogFile::FolderPath() {
    return Tolvane::AppSettings::dataFolder + "/" + directoryPath;
}

std::string SaveLogFile::FilePath() {
    return FolderPath() + "/" + fileName;
}

void SaveLogFile::OnCreated() {
    engine::Log::Info("{}", Tolvane::AppSettings::dataFolder);
}

// Leaves the file on disk alone. With loaded_ reset, the next load or write reads from the current
// data folder.
void SaveLogFile::Clear() {
    logDatas_.clear();
    appendOnly_ = false;
    loaded_ = false;
}

bool SaveLogFile::LoadFile() {
    // Reading twice would double the lines, so later calls only repeat the first outcome, be it
    // success or failure.
    if (loaded_) {
        return !appendOnly_;
    }
    loaded_ = true;
    std::error_code error;
    if (!std::filesystem::exists(FilePath(), error)) {
        return true;
    }
    std::ifstream in(FilePath(), std::ios::binary);
    std::string line;
    for (bool first = true; in && std::getline(in, line); first = false) {
        if (first && line.starts_with(ByteOrderMark)) {
            line.erase(0, ByteOrderMark.size());
        }
        // The stream is binary and getline cuts at '\n' only, so a file with Windows line ends
        // leaves a '\r' on each line.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!IsUtf8(line)) {
            // Marking the stream bad sends wrong encoding down the same path as a read error
            // below. Lines read before this one stay in memory.
            in.setstate(std::ios::badbit);
            break;
        }
        logDatas_.push_back(line);
    }
    if (!in.is_open() || in.bad()) {
        // Rewriting would drop what could not be read; from now on lines are only added.
        appendOnly_ = true;
        engine::Log::Warning("{}: cannot be read; new lines are appended to it", FilePath());
        return false;
    }
    return true;
}

bool SaveLogFile::WriteLog(const std::string& data) {
    LoadFile();
    std::error_code error;
    std::filesystem::create_directories(FolderPath(), error);
    bool append = appendOnly_;
    // The header is added only when the file is about to be written whole; in append mode the
    // existing file is left as it begins.
    if (logDatas_.empty() && !append) {
        logDatas_.push_back(ArrayToString(Columns()));
    }
    logDatas_.push_back(data);
    std::ofstream out(FilePath(), std::ios::binary | (append ? std::ios::app : std::ios::trunc));
    if (append) {
        out << data << '\n';
    } else {
        out << ByteOrderMark;
        for (const std::string& line : logDatas_) {
            out << line << '\n';
        }
    }
    // Flushing first brings out errors still hidden in the buffer. After a failed write the line
    // stays in memory, so when the file is rewritten whole the next successful write includes it.
    out.flush();
    if (!out) {
        engine::Log::Error("{}: cannot be written", FilePath());
        return false;
    }
    return true;
}

std::string SaveLogFile::ArrayToString(const std::vector<std::string>& array) {
    std::string line;
    for (std::size_t i = 0; i < array.size(); ++i) {
        if (i > 0) {
            line += ',';
        }
        if (!NeedsQuotes(array[i])) {
            line += array[i];
            continue;
        }
        line += '"';
        for (char c : array[i]) {
            // A cell reading say "hi" comes out as "say ""hi""", with the outer quotes added
            // around this loop.
            line += c == '"' ? "\"\"" : std::string(1, c);
        }
        line += '"';
    }
    return line;
}

} // namespace Grimhollow
