#pragma once
// Board constants: timings and distances of the match (GameConfig) and the
// names of the scene objects and resource paths the board looks up
// (LumoraConfig, which also carries the timings for callers that use it).
namespace lumora {

struct GameConfig {
    // The warning line shows after this much continuous warning, seconds.
    static constexpr float JUDGE_GAME_OVER_WARNING_TIME_LENGHT = 0.5f;
    // The match ends after this much continuous game-over state, seconds.
    static constexpr float JUDGE_GAME_OVER_TIME_LENGHT = 3.0f;
    // A fruit top closer than this below the warning line warns, world units.
    static constexpr float GAME_OVER_WARNING_LINE_DISTANCE = 1.5f;
    // Base of the merge score.
    static constexpr int COMPOUND_FRUIT_BASE_SCORE = 1;
    // Delay before the next held fruit is created, seconds.
    static constexpr float FRUIT_SPAWN_INTERVAL_TIME = 0.8f;
    // Pause between two queued merges, seconds.
    static constexpr float FRUIT_COMPOUND_INTERVAL_TIME = 0.2f;
    // Settle time between contact and merge request, seconds.
    static constexpr float WAIT_COMPOUND_TIME = 0.05f;
    // How long a merge request may stay unanswered before the fruit resets, seconds.
    static constexpr float RESET_COMPOUND_TIME = 3.0f;
};

struct LumoraConfig : GameConfig {
    static constexpr const char* WORLD_PATH = "World";
    static constexpr const char* UI_PATH = "UI";
    static constexpr const char* WARNING_LINE_PATH = "Warningline";
    static constexpr const char* SPAWN_FRUIT_POS_TRANS_PATH = "SpawnFruitPos";
    static constexpr const char* Main_Camera_TRANS_PATH = "Main Camera";
    static constexpr const char* AIM_LINE_PATH = "AimLine";
    static constexpr const char* BORDERLINE_LEFT_PATH = "BorderLine_Left";
    static constexpr const char* BORDERLINE_RIGHT_PATH = "BorderLine_Right";
    static constexpr const char* FLOOR_PATH = "Floor";
    static constexpr const char* BOX_BACKGROUND_PATH = "BoxBackground";
    // Resource paths: fruit templates are this + size name ("Prefabs/Fruits/Seven_7"),
    // effect templates this + effect type name ("Prefabs/EffectCompound").
    static constexpr const char* FRUIT_PREFAB_PATH = "Prefabs/Fruits/";
    static constexpr const char* EFFECT_PREFAB_PATH = "Prefabs/Effect";
    static constexpr const char* GUIDE_FRUIT_PREFAB_PATH = "Prefabs/GuideFruit";
};

} // namespace lumora
