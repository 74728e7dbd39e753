/* The engine's exported calls, as one list.
 *
 * QX_FN(return type, name, (parameters), (argument names))
 *
 * The engine library defines each of these with C linkage; the program binds
 * them by name at start-up (src/platform/engine_binding.h). Only C types cross
 * the boundary. Units, conventions and failure values: docs/engine.md.
 */

/* Version and our additions to the call set. */
QX_FN(int, QX_Version, (void), ())
QX_FN(void, QX_SetWindow, (void* window), (window))
QX_FN(int, QX_SaveScreenPNG, (const char* file), (file))

/* Life cycle and display. */
QX_FN(int, QX_Init, (int width, int height), (width, height))
QX_FN(void, QX_Exit, (void), ())
QX_FN(void, QX_SetHardware, (int setting), (setting))
QX_FN(void, QX_Enable, (int feature), (feature))
QX_FN(void, QX_Disable, (int feature), (feature))
QX_FN(void, QX_MoveWindow, (void* window, int x, int y, int width, int height), (window, x, y, width, height))
QX_FN(void, QX_PageFlip, (void* window), (window))
QX_FN(void, QX_RestoreSurfaces, (void), ())
QX_FN(int, QX_SaveBitmap, (const char* file, int x, int y, int width, int height, int outWidth, int outHeight),
      (file, x, y, width, height, outWidth, outHeight))
QX_FN(float, QX_FPS, (void), ())
QX_FN(int, QX_KeyDown, (int virtualKey), (virtualKey))

/* Files. */
QX_FN(void, QX_SetFileCallback, (QX_FileCallback callback), (callback))
QX_FN(const char*, QX_GetFile, (const char* name), (name))

/* Objects and materials. */
QX_FN(int, QX_LoadObject, (int slot, const char* file), (slot, file))
QX_FN(void, QX_FreeObject, (int slot), (slot))
QX_FN(int, QX_AddObject, (int slot, float x, float y, float z, float rx, float ry, float rz, float scale),
      (slot, x, y, z, rx, ry, rz, scale))
QX_FN(int, QX_AddSprite,
      (int material, int flip, float x, float y, float z, float roll, float scaleX, float scaleZ, float radius,
       float ambience),
      (material, flip, x, y, z, roll, scaleX, scaleZ, radius, ambience))
QX_FN(void, QX_ClearObjects, (void), ())
QX_FN(void, QX_DrawObjects, (void), ())
QX_FN(int, QX_GetObjectBox, (int slot, float* x1, float* y1, float* z1, float* x2, float* y2, float* z2),
      (slot, x1, y1, z1, x2, y2, z2))
QX_FN(int, QX_GetMatNum, (const char* name), (name))
QX_FN(void, QX_SetMatProperty, (int material, const char* property), (material, property))
QX_FN(void, QX_SetMatColor, (int material, float r, float g, float b), (material, r, g, b))
QX_FN(void, QX_SetMatFrame, (int material, int frameMaterial), (material, frameMaterial))
QX_FN(int, QX_LoadMatProperties, (const char* file), (file))
QX_FN(void, QX_CopyTexture, (int destination, int source), (destination, source))
QX_FN(void, QX_MatText, (int material, int x, int y, float r, float g, float b, const char* text),
      (material, x, y, r, g, b, text))
QX_FN(int, QX_LoadColorMap, (int slot, const char* file), (slot, file))
QX_FN(int, QX_GetNodeNum, (int slot, const char* name), (slot, name))
QX_FN(int, QX_GetNodeCount, (int slot), (slot))
QX_FN(void, QX_EnableSub, (int slot, int node, int on), (slot, node, on))
QX_FN(void, QX_SetNode, (int slot, int node, int mode), (slot, node, mode))
QX_FN(void, QX_MatriceClear, (void), ())
QX_FN(void, QX_MatriceRotate, (float angle, float x, float y, float z), (angle, x, y, z))
QX_FN(int, QX_LoadAnimation, (int slot, const char* skeleton, const char* vertexAnimation, int flags, int reserved),
      (slot, skeleton, vertexAnimation, flags, reserved))
QX_FN(void, QX_Animate, (int slot, int frame), (slot, frame))

/* Backgrounds. */
QX_FN(int, QX_LoadBkg, (int slot, const char* file), (slot, file))
QX_FN(void, QX_DrawBkg, (int slot, int x, int y), (slot, x, y))
QX_FN(void, QX_ClearRGB, (float r, float g, float b), (r, g, b))

/* Text. */
QX_FN(int, QX_CreateFont, (int font, const char* material), (font, material))
QX_FN(int, QX_SetFontHandle, (const char* faceName, int height, int weight), (faceName, height, weight))
QX_FN(int, QX_TextLenFont, (const char* text, int font), (text, font))
QX_FN(void, QX_DrawText, (int font, float x, float y, float scaleX, float scaleY, const char* text),
      (font, x, y, scaleX, scaleY, text))
QX_FN(void, QX_AddText, (int font, float x, float y, const char* text), (font, x, y, text))
QX_FN(void, QX_AddText2, (int font, float x, float y, float scaleX, float scaleY, const char* text),
      (font, x, y, scaleX, scaleY, text))

/* Camera and lights. */
QX_FN(void, QX_SetCamera, (float x, float y, float z, float pitch, float heading), (x, y, z, pitch, heading))
QX_FN(void, QX_SetCameraTrack, (float x, float y, float z), (x, y, z))
QX_FN(void, QX_SetFOV, (float radians), (radians))
QX_FN(void, QX_SetFarPlaneEx, (float fogStart, float fogEnd, float depth), (fogStart, fogEnd, depth))
QX_FN(void, QX_SetFogColor, (float r, float g, float b), (r, g, b))
QX_FN(void, QX_SetAmbientLight, (float ambient), (ambient))
QX_FN(void, QX_SetLightVector, (float x, float y, float z), (x, y, z))
QX_FN(void, QX_SetLightColor, (float r, float g, float b), (r, g, b))
QX_FN(void, QX_EnableOmni, (int slot, float x, float y, float z, float r, float g, float b, float range),
      (slot, x, y, z, r, g, b, range))
QX_FN(void, QX_DisableOmni, (int slot), (slot))

/* Geometry queries. */
QX_FN(float, QX_GetFloor, (int slot, float x, float y, float z), (slot, x, y, z))
QX_FN(float, QX_GetYfromXZ, (int slot, float x, float z), (slot, x, z))
QX_FN(int, QX_LineIntersect,
      (float a1x, float a1z, float a2x, float a2z, float b1x, float b1z, float b2x, float b2z, float* outX,
       float* outZ),
      (a1x, a1z, a2x, a2z, b1x, b1z, b2x, b2z, outX, outZ))
QX_FN(int, QX_SurfaceHit, (int slot, float x1, float y1, float z1, float x2, float y2, float z2),
      (slot, x1, y1, z1, x2, y2, z2))
QX_FN(int, QX_GetLastMatNum, (void), ())
QX_FN(int, QX_GetMatID, (int material), (material))
QX_FN(void, QX_GetLastVector, (float* nx, float* ny, float* nz), (nx, ny, nz))
QX_FN(void, QX_GetLastPlane, (float* nx, float* ny, float* nz, float* d), (nx, ny, nz, d))
QX_FN(int, QX_ScreenPoint, (float x, float y, float z, float* sx, float* sy), (x, y, z, sx, sy))
QX_FN(int, QX_ScreenPoint3D, (float x, float y, float z, float* sx, float* sy, float* depth), (x, y, z, sx, sy, depth))
QX_FN(void, QX_Line, (float x1, float y1, float z1, float x2, float y2, float z2, float r, float g, float b),
      (x1, y1, z1, x2, y2, z2, r, g, b))

/* Sound. */
QX_FN(int, QA_Init, (void* window, int device), (window, device))
QX_FN(void, QA_Exit, (void), ())
QX_FN(int, QA_LoadSound, (int slot, const char* file, const char* name, int positioned), (slot, file, name, positioned))
QX_FN(void, QA_FreeSound, (int slot), (slot))
QX_FN(void, QA_PlaySound, (int slot, int flags), (slot, flags))
QX_FN(void, QA_SetSoundVolume, (int slot, int volume), (slot, volume))
/* Our additions: positioned sounds and the music. */
QX_FN(void, QA_PlaySoundAt, (int slot, float x, float y, float z), (slot, x, y, z))
QX_FN(int, QA_OpenMusic, (const char* file), (file))
QX_FN(void, QA_CloseMusic, (int track), (track))
QX_FN(int, QA_PlayMusic, (int track, int fromTick), (track, fromTick))
QX_FN(int, QA_MusicLength, (int track), (track))
QX_FN(int, QA_MusicPosition, (int track), (track))
QX_FN(void, QA_SetMusicVolume, (int track, int left, int right), (track, left, right))
/* Recording instead of a device, for checks that must not depend on the machine's speed:
   QA_CaptureTo before QA_Init names the file; QA_Advance mixes that many milliseconds into it. */
QX_FN(int, QA_CaptureTo, (const char* file), (file))
QX_FN(void, QA_Advance, (int milliseconds), (milliseconds))
