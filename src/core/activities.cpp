/*
 * Holds the one pointer through which callers reach the activity service; installing null brings
 * back the do-nothing one.
 */
#include "core/activities.h"

namespace kelvo {

namespace {

NullActivities g_nullActivities;
ActivityService* g_activities = &g_nullActivities;

}  // namespace

ActivityService& Activities() {
    return *g_activities;
}

void InstallActivities(ActivityService* service) {
    g_activities = service ? service : &g_nullActivities;
}

}  // namespace kelvo
