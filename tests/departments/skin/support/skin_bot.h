#pragma once
// SkinBot: plays the skin clinic the way a child would, through the pointer only. It reads where
// things are from the live scene (the magnifier, the germs still hidden or alive, the cap, the
// tube, the swab and the scars still to do, which inputs take touches) and presses, drags and
// taps there; it never calls into the steps.
#include "engine/math.h"
#include "harness/bot.h"
#include "skin/skin_care.h"
#include "skin/skin_medical_check.h"
#include "skin/skin_medicine.h"

namespace skin_test {

class SkinBot : public harness::Bot {
 public:
  explicit SkinBot(harness::HeadlessWorld& world) : Bot(world) {}

  // The examination: the magnifier dropped on the patient once it takes touches.
  bool Examine();
  // A germ care step: the magnifier swept over each hidden germ, then every wandering germ
  // tapped until it dies.
  bool FindGerms(SkinCareBase* step);
  bool TapGerms(SkinCareBase* step);
  bool CareFor(SkinCareBase* step) { return FindGerms(step) && TapGerms(step); }
  // The treatment's pieces: the cap rubbed open, the cream squeezed onto the swab, one part's
  // scars dabbed.
  bool OpenCap();
  bool SqueezeCream();
  bool DabPart(SkinApplyMedicine::EMedicineStep part);
  // A whole treatment: the hands, then the face.
  bool Treat();
  // A whole visit from the examination to the treatment's last dab.
  bool PlayVisit();

  SkinMedicalCheck* Check() const;
  SkinCareHand* Hand() const;
  SkinCareFace* Face() const;
  SkinApplyMedicine* Medicine() const;
  // The step when it is the one running.
  template <class T>
  static T* Running(T* step) {
    return step && step->IsActiveAndEnabled() ? step : nullptr;
  }
};

}  // namespace skin_test
