// What a numeric field of a world record refers to. The checker validates these
// references and the world source lets people write names in their place.
#pragma once

namespace kelvo {

enum class Ref {
    None,
    ObjectName,
    FileName,
    AnimName,
    Room,
    Object,
    Actor,
    Light,
    AreaBox,
    CamTrigger,
    SceneTrigger,
    Exclusion,
    SpeechLine,
    SpeechGroup,
    Condition,
    GameVar,
    SceneScript,
    ObjectScript,
    Sound,
    Music,
    MatSound,
    RndGotoList,
    ObjectList,
    VisZone,
    VisGroup,
};

// The table name a reference points into ("Object", "SceneScript", ...).
const char* RefTableName(Ref ref);

}  // namespace kelvo
