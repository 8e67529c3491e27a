#include "lobby/store/GoldBag.h"

#include "data/UserData.h"
#include "data/tables/BattleWaveConfig.h"
#include "lobby/LobbyText.h"

namespace Grimhollow {

const Tolvane::BattleWaveConfigData* GoldBag::currentWaveConfig() {
    auto table = Tolvane::BattleWaveConfig::Instance();
    int day = UserData::CurrentWave().Value();
    if (!table || day < 0 || day >= static_cast<int>(table->dataArray.size())) {
        return nullptr;
    }
    return &table->dataArray[static_cast<std::size_t>(day)];
}

int GoldBag::GoldAtCurrentLevel() const {
    const auto* row = currentWaveConfig();
    return row != nullptr ? row->GoldBagBase * goldMultiplier : 0;
}

// The text is read when the bag shows, as the day may have moved since.
void GoldBag::OnEnabled() {
    if (!descriptionText || currentWaveConfig() == nullptr) {
        return;
    }
    descriptionText->SetText(LobbyText("iapshop.goldbag", GoldInThousand()));
}

} // namespace Grimhollow
