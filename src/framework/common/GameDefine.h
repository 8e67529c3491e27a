#pragma once

namespace Tolvane {

/// The game's shared constants and enumerations.
struct GameDefine {
    static constexpr int ENDLESS_SCENE = 11; ///< build index of the goldrush environment scene
    static constexpr const char* GOLD_ID = "GHCC00010000";
    static constexpr const char* DIAMOND_ID = "GHCC00020000";
    static constexpr int BOLTER_THE_DUAL = 17; ///< weapon id of "BolterTheDual"
    static constexpr const char* STARTER_PACK = "gh.shop.offerpack.op01";
    static constexpr const char* PRO_PACK = "gh.shop.offerpack.op02";
    static constexpr const char* BATTLE_PASS_PACK = "gh.shop.bpnormal";
    static constexpr const char* SHOP_BP_NORMAL = "gh.shop.bpnormal";
    static constexpr const char* BATTLE_PASS_PREMIUM_PACK = "gh.shop.bppremium";
    static constexpr const char* SHOP_BP_PREMIUM = "gh.shop.bppremium";
    static constexpr const char* SCREEN_BATTLE = "Battle";
    static constexpr const char* RESURRECT = "Resurrect";
    static constexpr const char* GAMEPAUSE = "GamePaused";
    static constexpr int DEFAULT_SOUND_VOLUME = 5; ///< on the 0 to 10 scale
    static constexpr int DEFAULT_MUSIC_VOLUME = 5;
    static constexpr const char* BattlePassEventName = "battle_pass_1";
    static constexpr const char* IS_NEW_DAY = "IsNewDay";
    static constexpr const char* QUEST_BP_ADS_TIME = "QuestBpAdsTime";
    static constexpr const char* RECOMMEND_GOLD_PACK = "RecommendGoldPack";
    static constexpr const char* RECOMMEND_DIAMOND_PACK = "RecommendDiamondPack";

    /// Ad placements, each named by its own text.
    struct AdPlacement {
        static constexpr const char* BATTLE_WIN = "BATTLE_WIN";
        static constexpr const char* FARM_COMPLETE = "FARM_COMPLETE";
        static constexpr const char* RESPAWN = "RESPAWN";
        static constexpr const char* ENERGY_FILL = "ENERGY_FILL";
        static constexpr const char* FREE_GOLD = "FREE_GOLD";
        static constexpr const char* FREE_DIAMOND = "FREE_DIAMOND";
        static constexpr const char* BP_QUEST = "BP_QUEST";
        static constexpr const char* BUY_GUN_1 = "BUY_GUN_1";
    };

    struct Layer {
        static constexpr int ROAD = 8;    ///< the ground zombies walk, land and cast their shadows on
        static constexpr int ZOMBIE = 10; ///< the physics layer of zombie hit boxes
        /// The zombie's whole-body trigger: found by area queries, paired with nothing, since a capsule
        /// against the street's triangles every step would cost more than all the rest of a frame.
        static constexpr int ZOMBIE_OUTLINE = 11;
    };

    /// Bit flags of the hit boxes.
    enum class EBodyPart {
        None = 0,
        Head = 2,
        LeftArm = 4,
        RightArm = 8,
        Hip = 16,
        Chest = 32,
        LeftLeg = 64,
        RightLeg = 128,
        Body = 252, ///< every part but the head
    };

    enum class EKillFeedback {
        None = 0,
        HeadShot = 1,
        MultiKill = 2,
        KillStreak = 3,
        KillingSpree = 4,
        Unstoppable = 5,
        Dominating = 6,
        Godlike = 7,
    };

    enum class EGameMode { Normal = 0, Goldrush = 1 };
    /// The tab of the battle-pass window.
    enum class EBattlePassTab { Reward = 0, Free = 1, Premium = 2 };
    /// The kind of the not-enough-currency offer.
    enum class EPackageOfferType { Gold = 0, Diamond = 1 };
};

constexpr GameDefine::EBodyPart operator|(GameDefine::EBodyPart a, GameDefine::EBodyPart b) {
    return static_cast<GameDefine::EBodyPart>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr GameDefine::EBodyPart operator&(GameDefine::EBodyPart a, GameDefine::EBodyPart b) {
    return static_cast<GameDefine::EBodyPart>(static_cast<int>(a) & static_cast<int>(b));
}

} // namespace Tolvane
