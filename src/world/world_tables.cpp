#include "world/game_data.h"
#include "world/world_records.h"

namespace kelvo {

void ClearHabiData() {
    StartRoom = StartCamera = StartMusic = StartVisZone = StartObject = 0;
    DefaultActionScene = FallbackScene = QuitQuestionLine = 0;
    DiscardedHeaderText1.clear();
    DiscardedHeaderText2.clear();
    HeaderText11.clear();
    BookFontFace.clear();
    HeaderText13.clear();
    HeaderText14.clear();
    ActorScale = ProjectionDepth = HeaderFloat17 = 0.0f;
    HeaderFlag18 = false;
    HeaderInts19 = {};

    // Every counted table keeps its zero slot, as after loading a count of 0.
    auto reset = [](auto& table, int& count) {
        table.assign(1, {});
        count = 0;
    };
    reset(ObjectName, ObjectNameMax);
    reset(FileName, FileNameMax);
    reset(AnimName, AnimNameMax);
    reset(Room, RoomMax);
    reset(Object, ObjectMax);
    reset(AreaBox, AreaBoxRecordMax);
    reset(BkgSprite, BkgSpriteRecordMax);
    reset(Actor, ActorMax);
    reset(CamTrigger, CamTriggerMax);
    reset(Model, ModelMax);
    reset(SpeechLine, SpeechLineMax);
    reset(Condition, ConditionMax);
    reset(SceneScript, SceneScriptMax);
    reset(SceneTrigger, SceneTriggerMax);
    reset(ActionScene, ActionSceneMax);
    reset(Light, LightMax);
    reset(GameVar, GameVarMax);
    reset(Exclusion, ExclusionMax);
    reset(Sound, SoundMax);
    reset(ObjectScene, ObjectSceneMax);
    reset(OmniLight, OmniLightMax);
    reset(Music, MusicMax);
    reset(WalkEffect, WalkEffectMax);
    reset(MatSound, MatSoundMax);
    reset(MaterialScript, MaterialScriptMax);
    reset(ObjectScript, ObjectScriptMax);
    reset(SpeechGroup, SpeechGroupMax);
    reset(LookTo, LookToRecordMax);
    reset(Group37, Group37Max);
    reset(Group38, Group38Max);
    reset(Group39, Group39Max);
    reset(Group40, Group40Max);
    reset(HuntCrystal, HuntCrystalMax);
    reset(VisZone, VisZoneMax);
    reset(Activity, ActivityMax);
    reset(RunTimeEvent, RunTimeEventMax);
    // The integer lists are numbered from 0: no lists at all.
    RndGotoList.clear();
    RndGotoListMax = 0;
    ObjectList.clear();
    ObjectListMax = 0;
    for (auto& list : RoomMatSounds) list.fill(0);
    for (auto& list : RoomSoundFiles) list.fill(0);
    TextColor.fill({});
    Group41.fill({});
    Group41Max = 0;
    VisGroup.fill({});
    VisGroupMax = 0;
    HuntPickupRadius = HuntCrystalScale = 0.0f;
}

}  // namespace kelvo
