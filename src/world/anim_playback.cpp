#include "world/anim_playback.h"

#include <utility>

#include "world/anim_defs.h"

namespace kelvo {

namespace {

Animation* Current(AnimSet& set) {
    if (set.CurrentAnim < 1 || set.CurrentAnim > set.AnimCount) return nullptr;
    return &set.Anim[set.CurrentAnim];
}

const Animation* Current(const AnimSet& set) {
    if (set.CurrentAnim < 1 || set.CurrentAnim > set.AnimCount) return nullptr;
    return &set.Anim[set.CurrentAnim];
}

bool HasEntry(const Animation& anim, int e) {
    return e >= 1 && e <= anim.EntryMax;
}

// The frame an entry ends on when it is played forwards.
int EndFrame(const AnimFrameEntry& entry) {
    return entry.Last != 0 ? entry.Last : entry.First;
}

void Rewind(AnimSet& set, Animation& anim) {
    anim.CurEntry = 1;
    anim.Direction = 1;
    anim.AtEnd = false;
    anim.CurFrame = HasEntry(anim, 1) ? anim.Entry[1].First : 0;
    set.CurrentDelay = HasEntry(anim, 1) ? anim.Entry[1].Delay : 0;
}

// One frame further inside the current entry; false when the entry is done.
// A single-frame entry is done after one step in either direction. A range is
// walked from its first towards its last frame, or the other way round while
// a ping-pong animation runs backwards.
bool StepWithinEntry(Animation& anim) {
    const AnimFrameEntry& entry = anim.Entry[anim.CurEntry];
    if (entry.Last == 0) return false;
    int first = entry.First;
    int last = entry.Last;
    if (anim.Direction < 0) std::swap(first, last);
    if (first < last) return ++anim.CurFrame <= last;
    return --anim.CurFrame >= last;
}

// Moves to the neighbouring entry in the running direction; false at the end of the list.
bool StepToNextEntry(Animation& anim) {
    if (anim.Direction >= 0) {
        if (!HasEntry(anim, anim.CurEntry + 1)) return false;
        ++anim.CurEntry;
        anim.CurFrame = anim.Entry[anim.CurEntry].First;
        return true;
    }
    if (!HasEntry(anim, anim.CurEntry - 1)) return false;
    --anim.CurEntry;
    anim.CurFrame = EndFrame(anim.Entry[anim.CurEntry]);
    return true;
}

// The end of the entry list has been passed; returns whether the animation finished.
bool WrapAround(Animation& anim) {
    switch (anim.Mode) {
        case ANIM_STOP: {
            anim.CurEntry = anim.EntryMax;
            anim.CurFrame = EndFrame(anim.Entry[anim.EntryMax]);
            const bool firstTime = !anim.AtEnd;
            anim.AtEnd = true;
            return firstTime;
        }
        case ANIM_PINGPONG:
            // The turning frame is shown once more as the first frame of the way back.
            if (anim.Direction >= 0) {
                anim.Direction = -1;
                anim.CurEntry = anim.EntryMax;
                anim.CurFrame = EndFrame(anim.Entry[anim.EntryMax]);
            } else {
                anim.Direction = 1;
                anim.CurEntry = 1;
                anim.CurFrame = anim.Entry[1].First;
            }
            return false;
        default:
            anim.CurEntry = 1;
            anim.CurFrame = anim.Entry[1].First;
            return false;
    }
}

}  // namespace

void SelectAnim(AnimSet& set, int n) {
    set.Finished = false;
    if (n < 1 || n > set.AnimCount) return;
    set.CurrentAnim = n;
    Rewind(set, set.Anim[n]);
}

void SelectAnimByName(AnimSet& set, std::string_view name) {
    set.Finished = false;
    const int n = FindAnim(set, name);
    if (n != 0) SelectAnim(set, n);
}

int CurrentFrame(const AnimSet& set) {
    const Animation* anim = Current(set);
    return anim ? anim->CurFrame : 0;
}

int CurrentDelay(const AnimSet& set) {
    return set.CurrentDelay;
}

bool Finished(const AnimSet& set) {
    return set.Finished;
}

std::string CurrentAnimName(const AnimSet& set) {
    const Animation* anim = Current(set);
    return anim ? anim->Name : std::string();
}

int FirstFrame(const AnimSet& set) {
    const Animation* anim = Current(set);
    return anim && HasEntry(*anim, 1) ? anim->Entry[1].First : 0;
}

int LastFrame(const AnimSet& set) {
    const Animation* anim = Current(set);
    return anim && anim->EntryMax >= 1 ? EndFrame(anim->Entry[anim->EntryMax]) : 0;
}

int StepAnim(AnimSet& set) {
    Animation* anim = Current(set);
    if (!anim) {
        set.Finished = false;
        return 0;
    }
    const int shown = anim->CurFrame;
    bool finished = false;
    if (anim->EntryMax == 0) {
        // Nothing to play. A stop-mode animation still ends, so that a script
        // waiting for it is not kept waiting for ever.
        finished = anim->Mode == ANIM_STOP && !anim->AtEnd;
        anim->AtEnd = anim->Mode == ANIM_STOP;
    } else if (!HasEntry(*anim, anim->CurEntry)) {
        Rewind(set, *anim);
    } else if (!StepWithinEntry(*anim) && !StepToNextEntry(*anim)) {
        finished = WrapAround(*anim);
    }
    set.Finished = finished;
    set.CurrentDelay = HasEntry(*anim, anim->CurEntry) ? anim->Entry[anim->CurEntry].Delay : 0;
    return shown;
}

}  // namespace kelvo
