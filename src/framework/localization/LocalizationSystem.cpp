/*
 * Follows the stored language code and keeps the texts that look-ups read. A new code passes
 * through SetCurLang to LoadPo or LoadTab, and only a successful load reaches Apply, which records
 * the code and notifies subscribers. The first form replaces loc_ with one table per language; the
 * second reads a single sheet once and afterwards only changes langIndex_. GetText uses loc_ when
 * it is set and the sheet otherwise.
 */
#include "framework/localization/LocalizationSystem.h"

#include "engine/core/Log.h"
#include "framework/bundles/ConfigGame.h"
#include "framework/bundles/Hash128.h"
#include "framework/localization/Localization.h"
#include "framework/localization/TabTokenizer.h"
#include "framework/resources/ResourceSystem.h"
#include "services/analytics/LogEvent.h"
#include "services/analytics/LogSystem.h"

namespace Tolvane {
namespace {

std::vector<std::string> SplitFirstLine(const std::string& text) {
    // Starting with one cell means even an empty text gives one, so the row width is at least 1. A
    // first line of "Key", "en", "de" parted by tabs gives three cells.
    std::vector<std::string> cells(1);
    for (char c : text.substr(0, text.find('\n'))) {
        if (c == '\t') {
            cells.emplace_back();
        } else if (c != '\r') {
            cells.back() += c;
        }
    }
    return cells;
}

} // namespace

LocalizationSystem::~LocalizationSystem() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void LocalizationSystem::Setup() {
    rs_ = ResourceSystem::Instance();
    ctx_ = &UserContext::Instance();
    // This comes after rs_ is set, because a code delivered during the subscription goes straight
    // to a load that needs it.
    language_.Subscribe([this](const std::string& code) { SetCurLang(code); });
}

void LocalizationSystem::SetCurLang(const std::string& code) {
    if (code.empty() || code == curLang_) {
        return;
    }
    // The code becomes part of a resource path in LoadPo, so it is checked before either loader
    // runs.
    if (!IsSafeSegment(code)) {
        engine::Log::Error("The language \"{}\" is refused: it is not one plain name", code);
        return;
    }
    if (ConfigGame::Instance().UsePO) {
        LoadPo(code);
    } else {
        LoadTab(code);
    }
}

void LocalizationSystem::Apply(const std::string& code) {
    std::string previous = curLang_;
    // The new code is stored before subscribers hear of it, so CurLang already agrees with what
    // they receive. The first language loaded has no previous code and logs no event.
    curLang_ = code;
    languages_.OnNext(code);
    if (!previous.empty()) {
        LogSystem::Log(LogEvent("LanguageChanged", 1));
    }
}

void LocalizationSystem::LoadPo(const std::string& code) {
    auto table = rs_ ? rs_->Load<Localization>(ConfigGame::Instance().LanguageResPath + "/" + code) : nullptr;
    if (!table) {
        return;
    }
    loc_ = table;
    Apply(code);
}

bool LocalizationSystem::ReadTab() {
    auto asset = rs_ ? rs_->Load<TextAsset>(ConfigGame::Instance().LanguageResPath + "/texts") : nullptr;
    if (!asset) {
        return false;
    }
    langs_ = SplitFirstLine(asset->text);
    allTexts_.emplace();
    // Reading from offset 0 makes the header line row 0 of allTexts_ as well.
    TabTokenizer tokenizer(asset->text, 0);
    std::vector<std::string> row;
    while (auto cell = tokenizer.Next()) {
        row.push_back(std::move(*cell));
        // The tokenizer does not say whether a tab or a line end closed a cell, so rows are cut by
        // count alone. Every line must therefore have as many cells as the header; with three
        // header cells, cells 0 to 2 form the first row and 3 to 5 the second.
        if (row.size() < langs_.size()) {
            continue;
        }
        // The first row of a repeated key keeps it, as a reader of the sheet would expect.
        if (!keyIndexes_.emplace(row[0], allTexts_->size()).second) {
            engine::Log::Error("Dup: {}", row[0]);
        }
        // The index stored above is the size before this push, which is this row's position. A
        // repeated row is kept too, but no key leads to it.
        allTexts_->push_back(std::move(row));
        row.clear();
    }
    return true;
}

void LocalizationSystem::LoadTab(const std::string& code) {
    if (!allTexts_ && !ReadTab()) {
        return;
    }
    auto column = std::find(langs_.begin(), langs_.end(), code);
    // Column 0 holds the keys and is no language. With the header "Key", "en", "de", the code "de"
    // gives langIndex_ 2.
    if (column == langs_.end() || column == langs_.begin()) {
        return;
    }
    langIndex_ = static_cast<int>(column - langs_.begin());
    Apply(code);
}

engine::Disposable LocalizationSystem::Subscribe(engine::Observer<std::string> observer) {
    observer.OnNext(curLang_);
    return languages_.Subscribe(std::move(observer));
}

std::string LocalizationSystem::GetText(const std::string& key, const std::string& context) {
    return loc_ ? GetTextPO(key, context) : GetTextTab(key, context);
}

std::string LocalizationSystem::GetTextPO(const std::string& key, const std::string& context) const {
    const auto* rows = loc_ ? loc_->Group_Key.Find(key) : nullptr;
    if (rows == nullptr || rows->empty()) {
        return key;
    }
    if (context.empty() && rows->size() == 1) {
        return rows->front()->Values.empty() ? key : rows->front()->Values.front();
    }
    for (const LocalizationData* row : *rows) {
        // A context matches by its ending: "Shop" finds a row whose context is "Menu/Shop". An
        // empty context matches every row, so among several rows the first one wins.
        if (row->Context.ends_with(context)) {
            return row->Values.empty() ? key : row->Values.front();
        }
    }
    return key;
}

std::string LocalizationSystem::GetTextTab(const std::string& key, const std::string&) const {
    if (!allTexts_) {
        return key;
    }
    auto found = keyIndexes_.find(key);
    if (found == keyIndexes_.end()) {
        return key;
    }
    const auto& row = (*allTexts_)[found->second];
    // While no language column has been chosen, langIndex_ is 0 and the cell returned is the key
    // itself.
    return static_cast<std::size_t>(langIndex_) < row.size() ? row[static_cast<std::size_t>(langIndex_)]
                                                             : key;
}

void LocalizationSystem::Merge(const Localization& table) {
    if (loc_) {
        loc_->Merge(table);
    }
}

std::string LOC::GetText(const std::string& s) {
    auto* system = LocalizationSystem::Instance();
    return system != nullptr ? system->GetText(s) : s;
}

} // namespace Tolvane
