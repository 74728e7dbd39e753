/*
 * Turns the reference kind that a record walk gives for a field into the printable name of its
 * table; the results are string literals, so they stay valid and callers must not free them.
 */
#include "world/record_refs.h"

namespace kelvo {

const char* RefTableName(Ref ref) {
    switch (ref) {
        case Ref::None:
            // An empty string instead of null, so the result can go straight into a std::string.
            return "";
        case Ref::ObjectName:
            return "ObjectName";
        case Ref::FileName:
            return "FileName";
        case Ref::AnimName:
            return "AnimName";
        case Ref::Room:
            return "Room";
        case Ref::Object:
            return "Object";
        case Ref::Actor:
            return "Actor";
        case Ref::Light:
            return "Light";
        case Ref::AreaBox:
            return "AreaBox";
        case Ref::CamTrigger:
            return "CamTrigger";
        case Ref::SceneTrigger:
            return "SceneTrigger";
        case Ref::Exclusion:
            return "Exclusion";
        case Ref::SpeechLine:
            return "SpeechLine";
        case Ref::SpeechGroup:
            return "SpeechGroup";
        case Ref::Condition:
            return "Condition";
        case Ref::GameVar:
            return "GameVar";
        case Ref::SceneScript:
            return "SceneScript";
        case Ref::ObjectScript:
            return "ObjectScript";
        case Ref::Sound:
            return "Sound";
        case Ref::Music:
            return "Music";
        case Ref::MatSound:
            return "MatSound";
        case Ref::RndGotoList:
            return "RndGotoList";
        case Ref::ObjectList:
            return "ObjectList";
        case Ref::VisZone:
            return "VisZone";
        case Ref::VisGroup:
            return "VisGroup";
    }
    // Reached only by a value that matches no case, such as a number cast to Ref; it gives the
    // same result as None.
    return "";
}

}  // namespace kelvo
