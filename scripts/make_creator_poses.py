#!/usr/bin/env python3
"""Writes the creator mannequin's poses: the photo shoot's "Selfie" and four
poses, the idle it returns to, and the short nods the figure gives when it
takes a hat, shoes or hair; then hangs the animator on the human mannequin.

    scripts/make_creator_poses.py
"""
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "content")
ANIM = "anim/creator/"
CONTROLLER = ANIM + "mannequin.controller.json"
MANNEQUIN = "prefabs/creator/CharacterMannequin.json"

ARM_L, ARM_R = "Body/UpperArmL", "Body/UpperArmR"
LOW_L, LOW_R = ARM_L + "/LowerArmL", ARM_R + "/LowerArmR"
HEAD = "Body/Head"

# Degrees about z: positive swings the right arm (screen right) up and out.
POSES = {
    "idle": {ARM_L: 0, ARM_R: 0, LOW_L: 0, LOW_R: 0, HEAD: 0},
    "selfie": {ARM_L: 0, ARM_R: 125, LOW_L: 0, LOW_R: 35, HEAD: -6},
    "pose1": {ARM_L: -160, ARM_R: 160, LOW_L: 0, LOW_R: 0, HEAD: 0},
    "pose2": {ARM_L: -35, ARM_R: 35, LOW_L: 70, LOW_R: -70, HEAD: 8},
    "pose3": {ARM_L: 0, ARM_R: 140, LOW_L: 0, LOW_R: -40, HEAD: -8},
    "pose4": {ARM_L: -120, ARM_R: 20, LOW_L: -30, LOW_R: 0, HEAD: 6},
    "nod": None,
}
STATES = {"Girl_Idle_1": "idle", "Selfie": "selfie", "CC_Pose1": "pose1", "CC_Pose2": "pose2",
          "CC_Pose3": "pose3", "CC_Pose4": "pose4", "AppliedHat": "nod", "AppliedShoe": "nod", "AppliedHair": "nod"}


def write_json(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(json.dumps(data, indent=1) + "\n")


def main():
    for name, pose in POSES.items():
        if pose is None:
            clip = {"length": 0.6, "loop": False, "curves": [
                {"path": HEAD, "property": "rotation.z", "keys": [{"t": 0, "v": 0}, {"t": 0.2, "v": 8},
                                                                   {"t": 0.4, "v": -5}, {"t": 0.6, "v": 0}]}]}
        else:
            clip = {"length": 0.1, "loop": False, "curves": [
                {"path": p, "property": "rotation.z", "keys": [{"t": 0, "v": v}]} for p, v in pose.items()]}
        write_json(ANIM + f"mannequin_{name}.anim.json", clip)
    write_json(CONTROLLER, {"layers": [{"name": "Base", "defaultState": "Girl_Idle_1", "states": [
        {"name": s, "clip": ANIM + f"mannequin_{c}.anim.json"} for s, c in STATES.items()]}]})
    full = os.path.join(ROOT, MANNEQUIN)
    with open(full) as f:
        m = json.load(f)
    comps = [c for c in m["components"] if c["type"] != "Animator"]
    comps.insert(2, {"type": "Animator", "controller": CONTROLLER})
    m["components"] = comps
    with open(full, "w") as f:
        f.write(json.dumps(m, indent=1) + "\n")
    subprocess.check_call([sys.executable, os.path.join(HERE, "update_catalogue.py")])


if __name__ == "__main__":
    main()
