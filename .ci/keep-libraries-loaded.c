// Preloaded for the sanitizer run. The graphics driver unloads itself before LeakSanitizer looks, so its own leaks
// would come from no known library and no suppression could name them. Keeping every library loaded lets
// leaks-of-libraries.txt name them.
int dlclose(void* handle) {
  (void)handle;
  return 0;
}
