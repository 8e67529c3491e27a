#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Grimhollow {

/// The test bot's battle log, Logs/BotLogs.csv under the data folder: a header and then one line a
/// battle, UTF-8 with a byte-order mark. The lines live in memory and each write rewrites the file
/// whole, except after a file that could not be read: then each write appends, so that the unread
/// lines are not lost.
class SaveLogFile : public engine::Component {
public:
    static inline const std::string directoryPath = "Logs";
    static inline const std::string fileName = "BotLogs.csv";
    static const std::vector<std::string>& Columns();
    /// Every line of the file: those read at start, then those written since.
    static const std::vector<std::string>& LogDatas() { return logDatas_; }

    /// Appends one line and writes the file; false (logged) when the file cannot be written.
    static bool WriteLog(const std::string& data);
    /// Reads the existing file into the lines; true when it could be read or does not exist.
    static bool LoadFile();
    /// Joins the cells with ",", quoting a cell that holds a comma, a quote or a line break (its
    /// quotes doubled), so that an amount such as "1,200" stays one cell.
    static std::string ArrayToString(const std::vector<std::string>& array);
    /// The folder and file under the data folder.
    static std::string FolderPath();
    static std::string FilePath();
    /// Forgets the lines read and written (a new data folder, in tests).
    static void Clear();

protected:
    void OnCreated() override;
    void OnStart() override { LoadFile(); }

private:
    static inline std::vector<std::string> logDatas_;
    static inline bool appendOnly_ = false;
    static inline bool loaded_ = false;
};

} // namespace Grimhollow
