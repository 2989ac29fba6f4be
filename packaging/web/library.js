// JavaScript the page's code links against. SDL's browser code calls these helpers of the
// compiler's runtime by name, which are included only when something asks for them.
mergeInto(LibraryManager.library, {
  velandra_web_keep_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  velandra_web_keep_sdl_helpers: function() {},
});
