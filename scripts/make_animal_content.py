#!/usr/bin/env python3
"""Writes the animal characters' content from the shipped rigs: the animal
and new-born animal item tables and asset managers, their creator mannequins
(the human mannequin and the new-born mannequin with ears, a horn and a tail
or a body), and the rooms' Bunny (the adult girl's rig with bunny ears and a
tail and a unicorn's horn) and NewBornBunny (the new-born with ears, back hair and a body). The
item pictures in sprites/creator/items/animal/ are drawn by hand. Run
scripts/update_catalogue.py afterwards.

    scripts/make_animal_content.py
"""
import json, hashlib, copy, os
os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'content'))
def guid(p): return hashlib.md5(p.encode()).hexdigest()
def sp(p): return guid(p)
A='sprites/creator/items/animal/'
def dump(path,obj):
    os.makedirs(os.path.dirname(path),exist_ok=True)
    with open(path,'w') as f: json.dump(obj,f,indent=1); f.write('\n')

# ---- item tables ----
hair=[('back_short','hair_bob'),('back_long','hair_fringe'),('back_ponytail','hair_side'),('back_bun','hair_bangs')]
animal={
 "description":"What the creator offers animal characters beyond the adults' items: plain hair, ears, horns, tails and skirts.",
 "hairAssets":[{"kind":"HairAsset","assetName":f"{b}_{f}","backHairGuid":sp(f'sprites/creator/items/hair/{b}.svg'),"foreHairGuid":sp(f'sprites/creator/items/hair/{f}.svg'),"canEditColor":True} for b,f in hair],
 "earAssets":[{"kind":"EarAsset","assetName":n,"earGuid":sp(A+n+'.svg')} for n in ['ear_bunny','ear_cat','ear_bear']],
 "hornAssets":[{"kind":"SpriteItemAsset","assetName":"none","spriteGuid":"none"}]+[{"kind":"SpriteItemAsset","assetName":n,"spriteGuid":sp(A+n+'.svg'),"boundsCenter":[0,0],"boundsExtents":[0.3,0.25]} for n in ['horn_unicorn','horn_goat']],
 "tailAssets":[{"kind":"TailAsset","assetName":"none","tailGuid":"none"}]+[{"kind":"TailAsset","assetName":n,"tailGuid":sp(A+n+'.svg')} for n in ['tail_fox','tail_cat','tail_bunny']],
 "drapeAssets":[{"kind":"SpriteItemAsset","assetName":n,"spriteGuid":sp(A+n+'.svg'),"boundsCenter":[0,0],"boundsExtents":[0.45,0.3]} for n in ['skirt_pink','skirt_blue']],
}
dump('tables/creator/AnimalAssetData.json',animal)
nb=json.load(open('tables/creator/NewBornAssetData.json'))
adult=json.load(open('tables/creator/AdultAssetData.json'))
nbanimal={
 "description":"What the creator offers new-born animals: a baby's face with ears, a horn, plain hair and a body.",
 "faceAssets":[{"kind":"FaceAsset","assetName":"head","faceGuid":sp('sprites/characters/newborn/head.svg'),"canEditColor":False}],
 "eyeAssets":nb["eyeAssets"],"eyebrowsAssets":nb["eyebrowsAssets"],"mouthAssets":nb["mouthAssets"],
 "noseAssets":[{"kind":"NoseAsset","assetName":"nose","noseGuid":sp('sprites/characters/newborn/nose.svg')}]+adult["noseAssets"][:2],
 "hairAssets":[{"kind":"HairAsset","assetName":a["assetName"],"backHairGuid":"none","foreHairGuid":a["spriteGuid"],"canEditColor":True} for a in nb["frontHairAssets"]],
 "earAssets":animal["earAssets"],"hornAssets":animal["hornAssets"],
 "newBornBodyAssets":[{"kind":"NewBornDressAsset","assetName":n,"clothGuid":sp(A+n+'.svg')} for n in ['body_blue','body_pink']]+[{"kind":"NewBornDressAsset","assetName":"bundle","clothGuid":sp('sprites/characters/newborn/bundle.svg')}],
 "headWearAssets":nb["headWearAssets"],
 "skinColorAssets":nb["skinColorAssets"],"colorAssets":nb["colorAssets"],
}
dump('tables/creator/AnimalNewBornAssetData.json',nbanimal)

def cat(t,icon,cell="ItemCellSquare",color=False):
    return {"categoryType":t,"categoryIcon":f"sprites/creator/ui/{icon}.svg","canEditColor":color,"cellTemplate":cell}
am=json.load(open('tables/creator/AdultAssetManager.json'))
mgr={"characterType":5,"characterDisplayIcon":"sprites/creator/ui/icon_animal.svg",
 "width":am["width"],"height":am["height"],"depth":am["depth"],"orthographicSize":am["orthographicSize"],
 "CCItemCategories":[cat(17,'icon_ear'),cat(18,'icon_horn'),cat(16,'icon_tail'),cat(0,'icon_face'),cat(1,'icon_eyes'),cat(2,'icon_brows',color=True),
   cat(3,'icon_mouth'),cat(4,'icon_nose'),cat(5,'icon_hair',color=True),cat(6,'icon_beard',color=True),cat(15,'icon_skin','ItemCellColor',True),
   cat(7,'icon_shirt','ItemCellShirt'),cat(8,'icon_pants','ItemCellPant'),cat(10,'icon_skirt'),cat(11,'icon_shoes','ItemCellShoes'),cat(13,'icon_hat'),cat(12,'icon_glasses')],
 "characterAssetsList":["tables/creator/AdultAssetData.json","tables/creator/AnimalAssetData.json"],
 "mannequinGuid":guid('prefabs/creator/AnimalMannequin.json'),
 "basePrefabGuid":guid('prefabs/characters/animals/Bunny.json'),
 "baseBodyWearGuid":am["baseBodyWearGuid"]}
dump('tables/creator/AnimalAssetManager.json',mgr)
nm=json.load(open('tables/creator/NewBornAssetManager.json'))
mgr2={"characterType":7,"characterDisplayIcon":"sprites/creator/ui/icon_animal_newborn.svg",
 "width":nm["width"],"height":nm["height"],"depth":nm["depth"],"orthographicSize":nm["orthographicSize"],
 "CCItemCategories":[cat(17,'icon_ear'),cat(18,'icon_horn'),cat(0,'icon_face'),cat(1,'icon_eyes'),cat(2,'icon_brows',color=True),cat(3,'icon_mouth'),
   cat(4,'icon_nose'),cat(5,'icon_hair',color=True),cat(15,'icon_skin','ItemCellColor',True),cat(14,'icon_body'),cat(13,'icon_hat')],
 "characterAssetsList":["tables/creator/AnimalNewBornAssetData.json"],
 "mannequinGuid":guid('prefabs/creator/AnimalNewBornMannequin.json'),
 "basePrefabGuid":guid('prefabs/characters/animals/NewBornBunny.json')}
dump('tables/creator/AnimalNewBornAssetManager.json',mgr2)

# ---- helpers for prefabs ----
def rename(o,old,new):
    s=json.dumps(o)
    s=s.replace('"'+old+'/','"'+new+'/')
    o=json.loads(s); o['name']=new; return o
def find(o,path):
    parts=path.split('/')[1:]
    cur=o
    for p in parts:
        cur=[c for c in cur['children'] if c['name']==p][0]
    return cur
def renderer(o): return [c for c in o['components'] if c['type']=='SpriteRenderer'][0]
def child(name,pos,sprite,order):
    c={"type":"SpriteRenderer","sortingOrder":order}
    if sprite: c["sprite"]=sprite
    return {"name":name,"transform":{"position":pos},"components":[c],"layer":"Character","children":[]}

# ---- the animal mannequin ----
m=json.load(open('prefabs/creator/CharacterMannequin.json'))
m=rename(m,'CharacterMannequin','AnimalMannequin')
R='AnimalMannequin/Body/'
m['components']=[c for c in m['components'] if c['type'] not in ('Animator','CharacterMannequin')]
body=find(m,'AnimalMannequin/Body')
body['children']=[c for c in body['children'] if c['name'] not in ('WingL','WingR','Cape','Purse')]
head=find(m,'AnimalMannequin/Body/Head')
head['children']=[c for c in head['children'] if c['name'] not in ('ExtensionHair','NeckWear')]
for side,x in (('L',-0.24),('R',0.24)):
    e=find(m,f'AnimalMannequin/Body/Head/Ear{side}')
    e['transform']['position']=[x,0.62,0]
    renderer(e)['sprite']=A+'ear_bunny.svg'
head['children'].append(child('Horn',[0,0.5,0],None,15))
# The rooms' Bunny shows the same ears and tail until others are chosen.
renderer(find(m,'AnimalMannequin/Body/Tail'))['sprite']=A+'tail_bunny.svg'
m['components'].append({"type":"AnimalMannequin","characterType":5,"mannequinGuid":guid('prefabs/creator/AnimalMannequin.json'),
 "rHandSwitchable":[R+"UpperArmR"],"lHandSwitchable":[R+"UpperArmL"],"shirtSwitchable":[R+"Torso"],"lowerBodySwitchable":[R+"Lower"],
 "drapeSwitchable":[R+"Drape"],"rLegSwitchable":[R+"UpperLegR"],"lLegSwitchable":[R+"UpperLegL"],
 "lShoe":[R+"UpperLegL/LowerLegL/FootL"],"rShoe":[R+"UpperLegR/LowerLegR/FootR"],"lSock":[R+"UpperLegL/LowerLegL/SockL"],"rSock":[R+"UpperLegR/LowerLegR/SockR"],
 "headWear":[R+"Head/HatAnchor"],"eyeWear":[R+"Head/GlassesAnchor"],"backHair":[R+"Head/HairBack"],"frontHair":[R+"Head/HairFront"],
 "eyeBallSwitchable":[R+"Head/EyeL",R+"Head/EyeR"],"faceSwitchable":[R+"Head"],"mouthSwitchable":[R+"Head/Mouth"],"noseSwitchable":[R+"Head/Nose"],
 "beardSwitchable":[R+"Head/Beard"],"eyebrowSwitchable":[R+"Head/BrowL",R+"Head/BrowR"],"lEarSwitchable":[R+"Head/EarL"],"rEarSwitchable":[R+"Head/EarR"],
 "hornSwitchable":[R+"Head/Horn"],"tailSwitchable":[R+"Tail"],
 "skinRenderers":[R+"Head",R+"Head/EarL",R+"Head/EarR",R+"UpperArmL/LowerArmL/HandL",R+"UpperArmR/LowerArmR/HandR"]})
dump('prefabs/creator/AnimalMannequin.json',m)

# ---- the new-born animal mannequin ----
n=json.load(open('prefabs/creator/NewBornMannequin.json'))
n=rename(n,'NewBornMannequin','AnimalNewBornMannequin')
R='AnimalNewBornMannequin/Body/'
n['components']=[c for c in n['components'] if c['type']!='NewBornMannequin']
body=find(n,'AnimalNewBornMannequin/Body')
suit=find(n,'AnimalNewBornMannequin/Body/Suit'); suit['name']='BodySuit'; renderer(suit)['sprite']=A+'body_blue.svg'
head=find(n,'AnimalNewBornMannequin/Body/Head')
horder=renderer(head).get('sortingOrder',10)
head['children']+= [child('HairBack',[0,0.05,0],None,horder-2),child('EarL',[-0.16,0.3,0],A+'ear_bunny.svg',horder-1),
                    child('EarR',[0.16,0.3,0],A+'ear_bunny.svg',horder-1),child('Horn',[0,0.3,0],None,horder+6)]
n['components'].append({"type":"AnimalNewBornMannequin","characterType":7,"mannequinGuid":guid('prefabs/creator/AnimalNewBornMannequin.json'),
 "backHair":[R+"Head/HairBack"],"frontHair":[R+"Head/HairFront"],"eyeBallSwitchable":[R+"Head/EyeL",R+"Head/EyeR"],"faceSwitchable":[R+"Head"],
 "mouthSwitchable":[R+"Head/Mouth"],"noseSwitchable":[R+"Head/Nose"],"eyebrowSwitchable":[R+"Head/BrowL",R+"Head/BrowR"],
 "bodySwitchable":[R+"BodySuit"],"lEarSwitchable":[R+"Head/EarL"],"rEarSwitchable":[R+"Head/EarR"],"hornSwitchable":[R+"Head/Horn"],
 "headWear":[R+"Head/HatAnchor"],"skinRenderers":[R+"Head",R+"Head/EarL",R+"Head/EarR"]})
dump('prefabs/creator/AnimalNewBornMannequin.json',n)

# ---- the room's animal: an adult with ears, a horn and a tail ----
g=json.load(open('prefabs/characters/adults/Girl.json'))
g=rename(g,'Girl','Bunny')
P='prefabs/characters/animals/Bunny.json'
cb=[c for c in g['components'] if c['type']=='CharacterBehaviour'][0]
cb['prefabGuid']=guid(P); cb['path']=P; cb['characterType']=5
for side,x in (('L',-0.24),('R',0.24)):
    e=find(g,f'Bunny/Body/Head/Ear{side}')
    e['transform']['position']=[x,0.62,0]
    renderer(e)['sprite']=A+'ear_bunny.svg'
renderer(find(g,'Bunny/Body/Tail'))['sprite']=A+'tail_bunny.svg'
h=renderer(find(g,'Bunny/Body/Head/Horn')); h['sortingOrder']=15; h['sprite']=A+'horn_unicorn.svg'
# The animal creator's outfits have a lower body and a drape: the rig wears them.
find(g,'Bunny/Body')['children'] += [child('Lower',[0,0.02,0],None,4),child('Drape',[0,0.05,0],None,6)]
cb['wearablesData']['bodyWearHandler'].update({"lower":"Bunny/Body/Lower","drape":"Bunny/Body/Drape"})
dump(P,g)

# ---- the room's new-born animal: the new-born with ears, a horn, back hair and a body ----
b=json.load(open('prefabs/characters/NewBorn.json'))
b=rename(b,'NewBorn','NewBornBunny')
P='prefabs/characters/animals/NewBornBunny.json'
nc=[c for c in b['components'] if c['type']=='NewBornCharacter'][0]
nc['prefabGuid']=guid(P); nc['path']=P; nc['characterType']=7
body=find(b,'NewBornBunny/Body')
body['children'].insert(1,child('AnimalBody',[0,0,0],A+'body_blue.svg',6))
head=find(b,'NewBornBunny/Body/Head')
head['children']+= [child('HairBack',[0,0.05,0],None,8),child('EarL',[-0.16,0.3,0],A+'ear_bunny.svg',9),
                    child('EarR',[0.16,0.3,0],A+'ear_bunny.svg',9),child('Horn',[0,0.3,0],None,16)]
H='NewBornBunny/Body/Head/'
sd=nc['skinData']
sd['hairHandler']['backHair']=H+'HairBack'
sd['bodyColorHandler']['allSkin']=[2,H+'EarL',H+'EarR']
sd['faceHandler']={"renderers":[2]}
sd['earHandler']={"renderers":[H+'EarL',H+'EarR']}
sd['hornHandler']={"renderers":[H+'Horn']}
sd['bodyHandler']={"renderers":['NewBornBunny/Body/AnimalBody']}
dump(P,b)
