/*
 * Builds one ordered table of jobs, each pairing an output name with a function that makes that
 * file at a given path. Both public functions walk this table, so the names reported and the files
 * written come from a single list. Building the table writes none of the outputs, but it does read
 * the life folder, because its texts go into the geometry source and decide whether there is a
 * fallback camera file.
 */
#include "content_writer.h"

#include <filesystem>
#include <functional>

#include "characters.h"
#include "computer_pictures.h"
#include "gazette.h"
#include "glb_writer.h"
#include "material_files.h"
#include "music.h"
#include "pictures.h"
#include "props.h"
#include "room_meshes.h"
#include "sounds.h"
#include "world_text.h"

namespace kelvo::content {

namespace {

// `file` is relative to the output folder, while `write` gets the full path and returns false on
// failure. The functions run after Jobs has returned, so they capture by value.
struct Job {
    std::string file;
    std::function<bool(const std::string& path)> write;
};

// Save runs only when `build` returns true, so a failed build and a failed save both come back as
// false.
bool SaveGlb(const std::string& path, const std::function<bool(GlbWriter&)>& build) {
    GlbWriter file;
    return build(file) && file.Save(path);
}

std::vector<Job> Jobs(const std::string& lifeFolder) {
    std::vector<Job> jobs;
    jobs.push_back({"logo.jpg", WriteLogoPicture});
    jobs.push_back({"bkg1.jpg", [](const std::string& p) { return WriteSkyPicture(p, Sky::Plain); }});
    jobs.push_back({"bkg1.bmp", [](const std::string& p) { return WriteSkyPicture(p, Sky::Plain); }});
    jobs.push_back({"bkg2.jpg", [](const std::string& p) { return WriteSkyPicture(p, Sky::Clouds); }});
    jobs.push_back({"bkg2.bmp", [](const std::string& p) { return WriteSkyPicture(p, Sky::Clouds); }});
    jobs.push_back({"house.3df", [](const std::string& p) {
                        return SaveGlb(p, [](GlbWriter& f) {
                            BuildHouseMesh(f);
                            // The house builder's result is not tested, so only Save decides
                            // whether this job succeeds.
                            return true;
                        });
                    }});
    jobs.push_back({"island.3df", [](const std::string& p) {
                        return SaveGlb(p, [](GlbWriter& f) {
                            BuildIslandMesh(f);
                            return true;
                        });
                    }});
    // The closures keep the pointer and not the text, so the strings in kPropFiles must outlive
    // the jobs.
    for (const char* prop : kPropFiles)
        jobs.push_back({prop, [prop](const std::string& p) {
                            return SaveGlb(p, [prop](GlbWriter& f) { return BuildProp(prop, f); });
                        }});
    for (const std::string& model : AnimatedModelNames()) {
        jobs.push_back({model + ".3dx", [model](const std::string& p) {
                            std::vector<ClipSpec> clips;
                            return SaveGlb(p, [&](GlbWriter& f) { return BuildCharacterModel(model, f, clips); });
                        }});
        // Jobs share no results, so the model is built a second time into a writer that is
        // dropped, just to get the clip list the definition text needs.
        jobs.push_back({model + ".bad", [model](const std::string& p) {
                            GlbWriter scratch;
                            std::vector<ClipSpec> clips;
                            return BuildCharacterModel(model, scratch, clips) &&
                                   WriteFileText(p, AnimationDefinition(model, clips));
                        }});
    }
    for (const std::string& mad : PhaseMaterialFiles())
        jobs.push_back({mad, [mad](const std::string& p) { return WriteFileText(p, PhaseMaterialText(mad)); }});
    for (const SoundSpec& sound : Sounds())
        jobs.push_back(
            {sound.file, [file = std::string(sound.file)](const std::string& p) { return WriteSound(file, p); }});
    for (const MusicTrack& music : MusicTracks())
        jobs.push_back(
            {music.file, [file = std::string(music.file)](const std::string& p) { return WriteMusic(file, p); }});
    for (const std::string& picture : ComputerPictureFiles())
        jobs.push_back({picture, [picture](const std::string& p) { return WriteComputerPicture(picture, p); }});
    for (int issue = 1; issue <= kGazetteIssues; ++issue)
        jobs.push_back({"gazette" + std::to_string(issue) + ".boo",
                        [issue](const std::string& p) { return WriteFileText(p, GazetteIssue(issue)); }});
    const LifeSources life = ReadLifeSources(lifeFolder);
    jobs.push_back({"geometry.kws", [life](const std::string& p) { return WriteFileText(p, GeometrySource(life)); }});
    // Made here and not inside the job, because an empty text means the file must be missing from
    // the list altogether.
    const std::string cameras = FallbackCameraSource(life);
    if (!cameras.empty())
        jobs.push_back({"fallback_cameras.kws", [cameras](const std::string& p) { return WriteFileText(p, cameras); }});
    return jobs;
}

}  // namespace

// Gives the names WriteContent uses only for the same lifeFolder, as the fallback camera entry
// depends on it.
std::vector<std::string> ContentFileNames(const std::string& lifeFolder) {
    std::vector<std::string> names;
    for (const Job& job : Jobs(lifeFolder)) names.push_back(job.file);
    return names;
}

// Carries on after a failed job, so one run reports each file that failed. Pass `failures` in
// empty: the result tests the whole list, earlier entries included.
bool WriteContent(const std::string& outFolder, const std::string& lifeFolder, std::vector<std::string>& failures) {
    std::error_code ec;
    if (!outFolder.empty()) std::filesystem::create_directories(outFolder, ec);
    // With an empty outFolder the names stay relative to the current folder; adding the slash
    // anyway would turn "logo.jpg" into "/logo.jpg".
    const std::string prefix = outFolder.empty() ? std::string() : outFolder + "/";
    for (const Job& job : Jobs(lifeFolder))
        if (!job.write(prefix + job.file)) failures.push_back(job.file);
    return failures.empty();
}

}  // namespace kelvo::content
