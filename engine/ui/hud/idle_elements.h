#pragma once

#include "engine/entity/ent_typical.h"
#include "engine/ui/hud/ctl3_base.h"

// Elements that scripts and layouts may make, load and save, but that nothing ever sets going: they draw nothing.

// A second view through a scope.
class HUDZOOM : public HUDBASE {
  ENT_CLASS(HUDZOOM, HUDBASE, "HudZoom");

 public:
  int Start() override;

 private:
  ResRef<I3DTEXTURE2> picture;
};

// A glare over the screen.
class HUDFLASH : public ENTTYPICAL {
  ENT_CLASS(HUDFLASH, ENTTYPICAL, "HudFlash");

 public:
  int Start() override;

 private:
  static void RegisterProperties(PropertyList<HUDFLASH>& props);

  uint32_t color = 0xFFFFFFFF;
  ResRef<I3DTEXTURE2> glare;
};

// A pulsing message.
class HUDFLASHMESSAGE : public CTL3BASE {
  ENT_CLASS(HUDFLASHMESSAGE, CTL3BASE, "HudFlashMessage");

 private:
  static void RegisterProperties(PropertyList<HUDFLASHMESSAGE>& props);

  uint32_t color = 0xFFFFFFFF;
};

// A message with flying icons.
class HUDMESSAGEBURST : public CTL3BASE {
  ENT_CLASS(HUDMESSAGEBURST, CTL3BASE, "HudMessageBurst");

 private:
  static void RegisterProperties(PropertyList<HUDMESSAGEBURST>& props);

  uint32_t color = 0xFFFFFFFF;
  RECTF iconUV;
};

// A list of scores that pop up.
class HUDSCOREBLIP : public CTL3BASE {
  ENT_CLASS(HUDSCOREBLIP, CTL3BASE, "HudScoreBlip");

 private:
  static void RegisterProperties(PropertyList<HUDSCOREBLIP>& props);

  uint32_t color = 0xFFFFFFFF;
};
