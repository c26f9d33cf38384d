/*
 * Reads the seven relink options from the settings store: DumpRelinkOptions from the dump keys and
 * DisplayRelinkOptions from the display keys.
 */
#include "dump/relink_settings.h"

#include "base/settings_store.h"

CRelinkOptions DumpRelinkOptions() {
  CSettingsStore& store = Settings();
  CRelinkOptions options;
  options.linkPresent = store.Get(settings::kDumpLinkPresent);
  options.linkMissing = store.Get(settings::kDumpLinkMissing);
  options.imagePresent = store.Get(settings::kDumpImagePresent);
  options.imageMissing = store.Get(settings::kDumpImageMissing);
  options.skipScripts = store.Get(settings::kDumpSkipScripts);
  options.homeIsIndex = store.Get(settings::kDumpHomeIsIndex);
  options.dumpLinkedImages = store.Get(settings::kDumpLinkedImages);
  return options;
}

CRelinkOptions DisplayRelinkOptions() {
  CSettingsStore& store = Settings();
  CRelinkOptions options;
  options.linkPresent = store.Get(settings::kDisplayLinkPresent);
  options.linkMissing = store.Get(settings::kDisplayLinkMissing);
  options.imagePresent = store.Get(settings::kDisplayImagePresent);
  options.imageMissing = store.Get(settings::kDisplayImageMissing);
  options.skipScripts = store.Get(settings::kDisplaySkipScripts);
  options.homeIsIndex = store.Get(settings::kDisplayHomeIsIndex);
  // No setting is read for this: showing an entry never dumps linked images.
  options.dumpLinkedImages = false;
  return options;
}
