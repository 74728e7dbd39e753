// The services the lower layers call and the higher ones provide, handed out
// by one environment: the activities (book, computer, hunt), sound, effects
// and the substitution variables. Every service starts as its null
// implementation; start-up installs the real ones as they are built, and a
// test installs a fake of its own (and ResetEnvironment puts the null ones
// back).
//
// The free functions below are the names the code calls; each asks the
// installed service.
#pragma once
#include <string>
#include <string_view>

#include "core/activities.h"
#include "core/effect_service.h"
#include "core/session.h"
#include "core/sound_service.h"
#include "core/variable_service.h"

namespace kelvo {

struct Environment {
    ActivityService* activities = nullptr;
    SoundService* sound = nullptr;
    EffectService* effects = nullptr;
    VariableService* variables = nullptr;
};

// The services in force; never null.
Environment& Env();
// Every service back to its null implementation, with nothing kept.
void ResetEnvironment();

// ---------------------------------------------------------------- activities
inline void OpenBook(int index) {
    Env().activities->OpenBook(index);
}
inline bool BookIsOpen() {
    return Env().activities->BookIsOpen();
}
inline void CloseBook() {
    Env().activities->CloseBook();
}
inline void BookInput() {
    Env().activities->BookInput();
}
inline void ComputerOnAction() {
    Env().activities->ComputerOnAction();
}
inline void ShowComputerScreen(int screen) {
    Env().activities->ShowComputerScreen(screen);
}
inline void ChooseComputerCategory(int category) {
    Env().activities->ChooseComputerCategory(category);
}
inline bool ComputerIsOpen() {
    return Env().activities->ComputerIsOpen();
}
inline void ComputerOff() {
    Env().activities->ComputerOff();
}
inline void ComputerInput() {
    Env().activities->ComputerInput();
}
inline void SetupWorldData() {
    Env().activities->SetupWorldData();
}
inline void StartHunt(int level) {
    Env().activities->StartHunt(level);
}
inline int CurrentHuntLevel() {
    return Env().activities->CurrentHuntLevel();
}
inline bool HuntRunning() {
    return Env().activities->HuntRunning();
}
inline void HuntUpdate() {
    Env().activities->HuntUpdate();
}
inline void SetupHuntData() {
    Env().activities->SetupHuntData();
}

// ---------------------------------------------------------------- sound
inline void LoadAndPlaySFX(const char* name) {
    Env().sound->LoadAndPlaySFX(name);
}
inline void ScanAndPlaySFX(const char* name, int volume, const SoundPoint* at = nullptr) {
    Env().sound->ScanAndPlaySFX(name, volume, at);
}
// The track and the volume are also kept in the session (TheSession.Music).
inline void PlayMusic(int musicRecord) {
    TheSession.Music.Track = musicRecord;
    Env().sound->PlayMusic(musicRecord);
}
inline void MusicKeepAlive() {
    Env().sound->MusicKeepAlive();
}
inline void SetMusicVolume(int left, int right) {
    TheSession.Music.VolumeLeft = left;
    TheSession.Music.VolumeRight = right;
    Env().sound->SetMusicVolume(left, right);
}
inline void FootstepSound(int actindex, bool force) {
    Env().sound->FootstepSound(actindex, force);
}

// ---------------------------------------------------------------- effects
inline void SpawnEffect(int kind, int count, float x, float y, float z, const char* material, float radius, int owner) {
    Env().effects->SpawnEffect(kind, count, x, y, z, material, radius, owner);
}
inline void SetCarryLight(bool on) {
    Env().effects->SetCarryLight(on);
}
inline bool WetPrint(int actindex) {
    return Env().effects->WetPrint(actindex);
}
inline void Footprint(int actindex) {
    Env().effects->Footprint(actindex);
}
inline void ClearScreenEffects() {
    Env().effects->ClearScreenEffects();
}

// ---------------------------------------------------------------- substitution variables
inline std::string VariableText(int var) {
    return Env().variables->VariableText(var);
}
inline void SetVariableText(int var, std::string_view text) {
    Env().variables->SetVariableText(var, text);
}
inline void ServiceDrone() {
    Env().variables->ServiceDrone();
}
inline void DriftDrone() {
    Env().variables->DriftDrone();
}

}  // namespace kelvo
