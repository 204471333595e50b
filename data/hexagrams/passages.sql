-- The whole 周易 in traditional and simplified characters, and the
-- traditional names of the hexagrams: tables of 六十四.mdb beside 卦象.
-- Written by tools/passage_generator from 周易.txt, hexagrams.sql and the
-- decision tables of EDITORIAL.md; do not edit by hand (README.md).

BEGIN;

CREATE TABLE passages (
  seq INTEGER PRIMARY KEY,
  hexagram INTEGER,
  kind TEXT NOT NULL,
  book TEXT,
  position INTEGER,
  traditional TEXT NOT NULL,
  simplified TEXT NOT NULL);

CREATE TABLE traditional_names (
  hexagram INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  short_name TEXT NOT NULL);

INSERT INTO passages VALUES (1, 1, 'judgement', NULL, NULL,
  '元亨，利貞。',
  '元亨，利贞。');
INSERT INTO passages VALUES (2, 1, 'tuan', NULL, NULL,
  '大哉「乾元」，萬物資始，乃統天。雲行雨施，品物流形。大明終始，六位時成。時乘六龍以御天。乾道變化，各正性命。保合大和，乃「利貞」。首出庶物，萬國咸寧。',
  '大哉“乾元”，万物资始，乃统天。云行雨施，品物流形。大明终始，六位时成。时乘六龙以御天。乾道变化，各正性命。保合大和，乃“利贞”。首出庶物，万国咸宁。');
INSERT INTO passages VALUES (3, 1, 'image', NULL, NULL,
  '天行健，君子以自強不息。',
  '天行健，君子以自强不息。');
INSERT INTO passages VALUES (4, 1, 'line', NULL, 1,
  '潛龍勿用。',
  '潜龙勿用。');
INSERT INTO passages VALUES (5, 1, 'line_image', NULL, 1,
  '潛龍勿用，陽在下也。',
  '潜龙勿用，阳在下也。');
INSERT INTO passages VALUES (6, 1, 'line', NULL, 2,
  '見龍在田，利見大人。',
  '见龙在田，利见大人。');
INSERT INTO passages VALUES (7, 1, 'line_image', NULL, 2,
  '見龍在田，德施普也。',
  '见龙在田，德施普也。');
INSERT INTO passages VALUES (8, 1, 'line', NULL, 3,
  '君子終日乾乾，夕惕若厲，无咎。',
  '君子终日乾乾，夕惕若厉，无咎。');
INSERT INTO passages VALUES (9, 1, 'line_image', NULL, 3,
  '終日乾乾，反復道也。',
  '终日乾乾，反复道也。');
INSERT INTO passages VALUES (10, 1, 'line', NULL, 4,
  '或躍在淵，无咎。',
  '或跃在渊，无咎。');
INSERT INTO passages VALUES (11, 1, 'line_image', NULL, 4,
  '或躍在淵，進「无咎」也。',
  '或跃在渊，进“无咎”也。');
INSERT INTO passages VALUES (12, 1, 'line', NULL, 5,
  '飛龍在天，利見大人。',
  '飞龙在天，利见大人。');
INSERT INTO passages VALUES (13, 1, 'line_image', NULL, 5,
  '飛龍在天，「大人」造也。',
  '飞龙在天，“大人”造也。');
INSERT INTO passages VALUES (14, 1, 'line', NULL, 6,
  '亢龍有悔。',
  '亢龙有悔。');
INSERT INTO passages VALUES (15, 1, 'line_image', NULL, 6,
  '亢龍有悔，盈不可久也。',
  '亢龙有悔，盈不可久也。');
INSERT INTO passages VALUES (16, 1, 'yong', NULL, 7,
  '見群龍无首，吉。',
  '见群龙无首，吉。');
INSERT INTO passages VALUES (17, 1, 'yong_image', NULL, 7,
  '用九，天德不可為首也。',
  '用九，天德不可为首也。');
INSERT INTO passages VALUES (18, 1, 'wenyan', NULL, 1,
  '「元」者、善之長也，「亨」者、嘉之會也，「利」者、義之和也，「貞」者、事之幹也。君子體仁足以長人，嘉會足以合禮，利物足以和義，貞固足以幹事。君子行此四德者，故曰「乾、元、亨、利、貞」。',
  '“元”者、善之长也，“亨”者、嘉之会也，“利”者、义之和也，“贞”者、事之干也。君子体仁足以长人，嘉会足以合礼，利物足以和义，贞固足以干事。君子行此四德者，故曰“乾、元、亨、利、贞”。');
INSERT INTO passages VALUES (19, 1, 'wenyan', NULL, 2,
  '初九曰：「潛龍勿用」，何謂也？子曰：「龍、德而隱者也。不易乎世，不成乎名，遯世无悶，不見是而无悶。樂則行之，憂則違之，確乎其不可拔，潛龍也。」',
  '初九曰：“潜龙勿用”，何谓也？子曰：“龙、德而隐者也。不易乎世，不成乎名，遯世无闷，不见是而无闷。乐则行之，忧则违之，确乎其不可拔，潜龙也。”');
INSERT INTO passages VALUES (20, 1, 'wenyan', NULL, 3,
  '九二曰：「見龍在田、利見大人」，何謂也？子曰：「龍德而正中者也。庸言之信，庸行之謹，閑邪存其誠，善世而不伐，德博而化。《易》曰：『見龍在田、利見大人』，君德也。」',
  '九二曰：“见龙在田、利见大人”，何谓也？子曰：“龙德而正中者也。庸言之信，庸行之谨，闲邪存其诚，善世而不伐，德博而化。《易》曰：‘见龙在田、利见大人’，君德也。”');
INSERT INTO passages VALUES (21, 1, 'wenyan', NULL, 4,
  '九三曰：「君子終日乾乾、夕惕若、厲、无咎」，何謂也？子曰：「君子進德脩業，忠信，所以進德也，脩辭立其誠，所以居業也。知至至之，可與幾也，知終終之，可與存義也。是故居上位而不驕，在下位而不憂，故乾乾因其時而惕，雖危无咎矣。」',
  '九三曰：“君子终日乾乾、夕惕若、厉、无咎”，何谓也？子曰：“君子进德修业，忠信，所以进德也，修辞立其诚，所以居业也。知至至之，可与几也，知终终之，可与存义也。是故居上位而不骄，在下位而不忧，故乾乾因其时而惕，虽危无咎矣。”');
INSERT INTO passages VALUES (22, 1, 'wenyan', NULL, 5,
  '九四曰：「或躍在淵、无咎。」何謂也？子曰：「上下无常，非為邪也。進退无恆，非離群也。君子進德脩業、欲及時也，故无咎。」',
  '九四曰：“或跃在渊、无咎。”何谓也？子曰：“上下无常，非为邪也。进退无恒，非离群也。君子进德修业、欲及时也，故无咎。”');
INSERT INTO passages VALUES (23, 1, 'wenyan', NULL, 6,
  '九五曰：「飛龍在天、利見大人」，何謂也？子曰：「同聲相應，同氣相求。水流濕，火就燥，雲從龍，風從虎，聖人作而萬物覩。本乎天者親上，本乎地者親下，則各從其類也。」',
  '九五曰：“飞龙在天、利见大人”，何谓也？子曰：“同声相应，同气相求。水流湿，火就燥，云从龙，风从虎，圣人作而万物睹。本乎天者亲上，本乎地者亲下，则各从其类也。”');
INSERT INTO passages VALUES (24, 1, 'wenyan', NULL, 7,
  '上九曰：「亢龍有悔」，何謂也？子曰：「貴而无位，高而无民，賢人在下位而无輔，是以動而有悔也。」',
  '上九曰：“亢龙有悔”，何谓也？子曰：“贵而无位，高而无民，贤人在下位而无辅，是以动而有悔也。”');
INSERT INTO passages VALUES (25, 1, 'wenyan', NULL, 8,
  '潛龍勿用，下也，見龍在田，時舍也，終日乾乾，行事也，或躍在淵，自試也，飛龍在天，上治也，亢龍有悔，窮之災也。乾元用九，天下治也。',
  '潜龙勿用，下也，见龙在田，时舍也，终日乾乾，行事也，或跃在渊，自试也，飞龙在天，上治也，亢龙有悔，穷之灾也。乾元用九，天下治也。');
INSERT INTO passages VALUES (26, 1, 'wenyan', NULL, 9,
  '潛龍勿用，陽氣潛藏。見龍在田，天下文明。終日乾乾，與時偕行。或躍在淵，乾道乃革。飛龍在天，乃位乎天德。亢龍有悔，與時偕極。乾元「用九」，乃見天則。',
  '潜龙勿用，阳气潜藏。见龙在田，天下文明。终日乾乾，与时偕行。或跃在渊，乾道乃革。飞龙在天，乃位乎天德。亢龙有悔，与时偕极。乾元“用九”，乃见天则。');
INSERT INTO passages VALUES (27, 1, 'wenyan', NULL, 10,
  '《乾》「元」者、始而亨者也。「利貞」者、性情也。乾始能以美利利天下，不言所利，大矣哉！',
  '《乾》“元”者、始而亨者也。“利贞”者、性情也。乾始能以美利利天下，不言所利，大矣哉！');
INSERT INTO passages VALUES (28, 1, 'wenyan', NULL, 11,
  '大哉乾乎！剛健中正，純粹精也。六爻發揮，旁通情也。時乘六龍，以「御天」也，雲行雨施，天下平也。',
  '大哉乾乎！刚健中正，纯粹精也。六爻发挥，旁通情也。时乘六龙，以“御天”也，云行雨施，天下平也。');
INSERT INTO passages VALUES (29, 1, 'wenyan', NULL, 12,
  '君子以成德為行，日可見之行也。「潛」之為言也，隱而未見，行而未成，是以君子「弗用」也。君子學以聚之，問以辯之，寬以居之，仁以行之。《易》曰：「見龍在田、利見大人」，君德也。九三重剛而不中，上不在天，下不在田，故「乾乾」因其時而「惕」，雖危「无咎」矣。九四重剛而不中，上不在天，下不在田，中不在人，故「或」之。「或」之者、疑之也，故「无咎」。夫「大人」者、與天地合其德，與日月合其明，與四時合其序，與鬼神合其吉凶，先天而天弗違，後天而奉天時。天且弗違，而況於人乎？況於鬼神乎？「亢」之為言也，知進而不知退，知存而不知亡，知得而不知喪。其唯聖人乎！知進退存亡而不失其正者，其唯聖人乎！',
  '君子以成德为行，日可见之行也。“潜”之为言也，隐而未见，行而未成，是以君子“弗用”也。君子学以聚之，问以辨之，宽以居之，仁以行之。《易》曰：“见龙在田、利见大人”，君德也。九三重刚而不中，上不在天，下不在田，故“乾乾”因其时而“惕”，虽危“无咎”矣。九四重刚而不中，上不在天，下不在田，中不在人，故“或”之。“或”之者、疑之也，故“无咎”。夫“大人”者、与天地合其德，与日月合其明，与四时合其序，与鬼神合其吉凶，先天而天弗违，后天而奉天时。天且弗违，而况于人乎？况于鬼神乎？“亢”之为言也，知进而不知退，知存而不知亡，知得而不知丧。其唯圣人乎！知进退存亡而不失其正者，其唯圣人乎！');
INSERT INTO passages VALUES (30, 1, 'zagua', NULL, NULL,
  '《乾》剛',
  '《乾》刚');
INSERT INTO passages VALUES (31, 2, 'judgement', NULL, NULL,
  '元亨，利牝馬之貞。君子有攸往，先迷後得主，利西南得朋，東北喪朋。安貞吉。',
  '元亨，利牝马之贞。君子有攸往，先迷后得主，利西南得朋，东北丧朋。安贞吉。');
INSERT INTO passages VALUES (32, 2, 'tuan', NULL, NULL,
  '至哉「坤元」，萬物資生，乃順承天。坤厚載物，德合无疆。含弘光大，品物咸「亨」。「牝馬」地類，行地无疆，柔順「利貞」。「君子」攸行，「先迷」失道，「後」順「得」常。西南得朋，乃與類行。東北喪朋，乃終有慶。「安貞」之「吉」，應地无疆。',
  '至哉“坤元”，万物资生，乃顺承天。坤厚载物，德合无疆。含弘光大，品物咸“亨”。“牝马”地类，行地无疆，柔顺“利贞”。“君子”攸行，“先迷”失道，“后”顺“得”常。西南得朋，乃与类行。东北丧朋，乃终有庆。“安贞”之“吉”，应地无疆。');
INSERT INTO passages VALUES (33, 2, 'image', NULL, NULL,
  '地勢坤，君子以厚德載物。',
  '地势坤，君子以厚德载物。');
INSERT INTO passages VALUES (34, 2, 'line', NULL, 1,
  '履霜，堅冰至。',
  '履霜，坚冰至。');
INSERT INTO passages VALUES (35, 2, 'line_image', NULL, 1,
  '履霜堅冰，陰始凝也。馴致其道，至「堅冰」也。',
  '履霜坚冰，阴始凝也。驯致其道，至“坚冰”也。');
INSERT INTO passages VALUES (36, 2, 'line', NULL, 2,
  '直，方，大，不習无不利。',
  '直，方，大，不习无不利。');
INSERT INTO passages VALUES (37, 2, 'line_image', NULL, 2,
  '六二之動、「直」以「方」也，不習无不利，地道光也。',
  '六二之动、“直”以“方”也，不习无不利，地道光也。');
INSERT INTO passages VALUES (38, 2, 'line', NULL, 3,
  '含章可貞。或從王事，无成有終。',
  '含章可贞。或从王事，无成有终。');
INSERT INTO passages VALUES (39, 2, 'line_image', NULL, 3,
  '含章可貞，以時發也。或從王事，知光大也。',
  '含章可贞，以时发也。或从王事，知光大也。');
INSERT INTO passages VALUES (40, 2, 'line', NULL, 4,
  '括囊，无咎无譽。',
  '括囊，无咎无誉。');
INSERT INTO passages VALUES (41, 2, 'line_image', NULL, 4,
  '括囊无咎，慎不害也。',
  '括囊无咎，慎不害也。');
INSERT INTO passages VALUES (42, 2, 'line', NULL, 5,
  '黃裳，元吉。',
  '黄裳，元吉。');
INSERT INTO passages VALUES (43, 2, 'line_image', NULL, 5,
  '黃裳元吉，文在中也。',
  '黄裳元吉，文在中也。');
INSERT INTO passages VALUES (44, 2, 'line', NULL, 6,
  '龍戰于野，其血玄黃。',
  '龙战于野，其血玄黄。');
INSERT INTO passages VALUES (45, 2, 'line_image', NULL, 6,
  '龍戰于野，其道窮也。',
  '龙战于野，其道穷也。');
INSERT INTO passages VALUES (46, 2, 'yong', NULL, 7,
  '利永貞。',
  '利永贞。');
INSERT INTO passages VALUES (47, 2, 'yong_image', NULL, 7,
  '用六永貞，以大終也。',
  '用六永贞，以大终也。');
INSERT INTO passages VALUES (48, 2, 'wenyan', NULL, 1,
  '《坤》至柔而動也剛，至靜而德方，後得主而有常，含萬物而化光。坤道其順乎，承天而時行。積善之家必有餘慶，積不善之家必有餘殃。臣弒其君，子弒其父，非一朝一夕之故，其所由來者漸矣，由辯之不早辯也。《易》曰：「履霜、堅冰至」，蓋言順也。',
  '《坤》至柔而动也刚，至静而德方，后得主而有常，含万物而化光。坤道其顺乎，承天而时行。积善之家必有余庆，积不善之家必有余殃。臣弑其君，子弑其父，非一朝一夕之故，其所由来者渐矣，由辨之不早辨也。《易》曰：“履霜、坚冰至”，盖言顺也。');
INSERT INTO passages VALUES (49, 2, 'wenyan', NULL, 2,
  '「直」其正也，「方」其義也。君子敬以直內，義以方外，敬義立而德不孤。直、方、大、不習无不利，則不疑其所行也。陰雖有美「含」之以從王事，弗敢成也。地道也，妻道也，臣道也。地道「无成」而代「有終」也。天地變化，草木蕃。天地閉，賢人隱。《易》曰：「括囊、无咎无譽」，蓋言謹也。君子「黃」中通理，正位居體，美在其中而暢於四支，發於事業，美之至也。陰疑於陽必「戰」，為其嫌於无陽也，故稱「龍」焉。猶未離其類也，故稱「血」焉。夫「玄黃」者、天地之雜也。天玄而地黃。',
  '“直”其正也，“方”其义也。君子敬以直内，义以方外，敬义立而德不孤。直、方、大、不习无不利，则不疑其所行也。阴虽有美“含”之以从王事，弗敢成也。地道也，妻道也，臣道也。地道“无成”而代“有终”也。天地变化，草木蕃。天地闭，贤人隐。《易》曰：“括囊、无咎无誉”，盖言谨也。君子“黄”中通理，正位居体，美在其中而畅于四支，发于事业，美之至也。阴疑于阳必“战”，为其嫌于无阳也，故称“龙”焉。犹未离其类也，故称“血”焉。夫“玄黄”者、天地之杂也。天玄而地黄。');
INSERT INTO passages VALUES (50, 2, 'zagua', NULL, NULL,
  '《坤》柔。',
  '《坤》柔。');
INSERT INTO passages VALUES (51, 3, 'judgement', NULL, NULL,
  '元亨，利貞。勿用有攸往，利建侯。',
  '元亨，利贞。勿用有攸往，利建侯。');
INSERT INTO passages VALUES (52, 3, 'tuan', NULL, NULL,
  '《屯》，剛柔始交而難生。動乎險中，大「亨貞」。雷雨之動滿盈，天造草昧。宜「建侯」而不寧。',
  '《屯》，刚柔始交而难生。动乎险中，大“亨贞”。雷雨之动满盈，天造草昧。宜“建侯”而不宁。');
INSERT INTO passages VALUES (53, 3, 'image', NULL, NULL,
  '雲雷，屯。君子以經綸。',
  '云雷，屯。君子以经纶。');
INSERT INTO passages VALUES (54, 3, 'line', NULL, 1,
  '磐桓，利居貞，利建侯。',
  '磐桓，利居贞，利建侯。');
INSERT INTO passages VALUES (55, 3, 'line_image', NULL, 1,
  '雖「磐桓」，志行正也。以貴下賤，大得民也。',
  '虽“磐桓”，志行正也。以贵下贱，大得民也。');
INSERT INTO passages VALUES (56, 3, 'line', NULL, 2,
  '屯如邅如，乘馬班如，匪寇婚媾。女子貞不字，十年乃字。',
  '屯如邅如，乘马班如，匪寇婚媾。女子贞不字，十年乃字。');
INSERT INTO passages VALUES (57, 3, 'line_image', NULL, 2,
  '六二之難、乘剛也，十年乃字，反常也。',
  '六二之难、乘刚也，十年乃字，反常也。');
INSERT INTO passages VALUES (58, 3, 'line', NULL, 3,
  '即鹿无虞，惟入于林中，君子幾不如舍，往吝。',
  '即鹿无虞，惟入于林中，君子几不如舍，往吝。');
INSERT INTO passages VALUES (59, 3, 'line_image', NULL, 3,
  '「即鹿无虞」以從禽也。「君子舍」之，「往吝」窮也。',
  '“即鹿无虞”以从禽也。“君子舍”之，“往吝”穷也。');
INSERT INTO passages VALUES (60, 3, 'line', NULL, 4,
  '乘馬班如，求婚媾，往吉，无不利。',
  '乘马班如，求婚媾，往吉，无不利。');
INSERT INTO passages VALUES (61, 3, 'line_image', NULL, 4,
  '「求」而往，明也。',
  '“求”而往，明也。');
INSERT INTO passages VALUES (62, 3, 'line', NULL, 5,
  '屯其膏，小貞吉，大貞凶。',
  '屯其膏，小贞吉，大贞凶。');
INSERT INTO passages VALUES (63, 3, 'line_image', NULL, 5,
  '屯其膏，施未光也。',
  '屯其膏，施未光也。');
INSERT INTO passages VALUES (64, 3, 'line', NULL, 6,
  '乘馬班如，泣血漣如。',
  '乘马班如，泣血涟如。');
INSERT INTO passages VALUES (65, 3, 'line_image', NULL, 6,
  '泣血漣如，何可長也？',
  '泣血涟如，何可长也？');
INSERT INTO passages VALUES (66, 3, 'xugua', NULL, NULL,
  '有天地，然後萬物生焉。盈天地之間者唯萬物，故受之以《屯》。《屯》者、盈也。屯者、物之始生也。',
  '有天地，然后万物生焉。盈天地之间者唯万物，故受之以《屯》。《屯》者、盈也。屯者、物之始生也。');
INSERT INTO passages VALUES (67, 3, 'zagua', NULL, NULL,
  '《屯》見而不失其居。',
  '《屯》见而不失其居。');
INSERT INTO passages VALUES (68, 4, 'judgement', NULL, NULL,
  '亨。匪我求童蒙，童蒙求我。初筮告，再三瀆，瀆則不告。利貞。',
  '亨。匪我求童蒙，童蒙求我。初筮告，再三渎，渎则不告。利贞。');
INSERT INTO passages VALUES (69, 4, 'tuan', NULL, NULL,
  '《蒙》，山下有險，險而止，《蒙》。《蒙》「亨」，以亨行，時中也。匪我求童蒙、童蒙求我，志應也。初筮告，以剛中也。再三瀆、瀆則不告，瀆蒙也。蒙以養正，聖功也。',
  '《蒙》，山下有险，险而止，《蒙》。《蒙》“亨”，以亨行，时中也。匪我求童蒙、童蒙求我，志应也。初筮告，以刚中也。再三渎、渎则不告，渎蒙也。蒙以养正，圣功也。');
INSERT INTO passages VALUES (70, 4, 'image', NULL, NULL,
  '山下出泉，蒙。君子以果行育德。',
  '山下出泉，蒙。君子以果行育德。');
INSERT INTO passages VALUES (71, 4, 'line', NULL, 1,
  '發蒙，利用刑人，用說桎梏，以往吝。',
  '发蒙，利用刑人，用说桎梏，以往吝。');
INSERT INTO passages VALUES (72, 4, 'line_image', NULL, 1,
  '利用刑人，以正法也。',
  '利用刑人，以正法也。');
INSERT INTO passages VALUES (73, 4, 'line', NULL, 2,
  '包蒙吉，納婦吉，子克家。',
  '包蒙吉，纳妇吉，子克家。');
INSERT INTO passages VALUES (74, 4, 'line_image', NULL, 2,
  '子克家，剛柔接也。',
  '子克家，刚柔接也。');
INSERT INTO passages VALUES (75, 4, 'line', NULL, 3,
  '勿用取女，見金夫，不有躬，无攸利。',
  '勿用取女，见金夫，不有躬，无攸利。');
INSERT INTO passages VALUES (76, 4, 'line_image', NULL, 3,
  '勿用取女，行不順也。',
  '勿用取女，行不顺也。');
INSERT INTO passages VALUES (77, 4, 'line', NULL, 4,
  '困蒙，吝。',
  '困蒙，吝。');
INSERT INTO passages VALUES (78, 4, 'line_image', NULL, 4,
  '「困蒙」之吝，獨遠實也。',
  '“困蒙”之吝，独远实也。');
INSERT INTO passages VALUES (79, 4, 'line', NULL, 5,
  '童蒙，吉。',
  '童蒙，吉。');
INSERT INTO passages VALUES (80, 4, 'line_image', NULL, 5,
  '「童蒙」之吉、順以巽也。',
  '“童蒙”之吉、顺以巽也。');
INSERT INTO passages VALUES (81, 4, 'line', NULL, 6,
  '擊蒙，不利為寇，利禦寇。',
  '击蒙，不利为寇，利御寇。');
INSERT INTO passages VALUES (82, 4, 'line_image', NULL, 6,
  '「利」用「禦寇」，上下順也。',
  '“利”用“御寇”，上下顺也。');
INSERT INTO passages VALUES (83, 4, 'xugua', NULL, NULL,
  '物生必蒙，故受之以《蒙》。《蒙》者、蒙也，物之稺也。',
  '物生必蒙，故受之以《蒙》。《蒙》者、蒙也，物之稚也。');
INSERT INTO passages VALUES (84, 4, 'zagua', NULL, NULL,
  '《蒙》雜而著。',
  '《蒙》杂而著。');
INSERT INTO passages VALUES (85, 5, 'judgement', NULL, NULL,
  '有孚，光亨，貞吉。利涉大川。',
  '有孚，光亨，贞吉。利涉大川。');
INSERT INTO passages VALUES (86, 5, 'tuan', NULL, NULL,
  '《需》、須也。險在前也，剛健而不陷，其義不困窮矣。《需》、「有孚、光亨、貞吉」，位乎天位以正中也。利涉大川，往有功也。',
  '《需》、须也。险在前也，刚健而不陷，其义不困穷矣。《需》、“有孚、光亨、贞吉”，位乎天位以正中也。利涉大川，往有功也。');
INSERT INTO passages VALUES (87, 5, 'image', NULL, NULL,
  '雲上於天，需。君子以飲食宴樂。',
  '云上于天，需。君子以饮食宴乐。');
INSERT INTO passages VALUES (88, 5, 'line', NULL, 1,
  '需于郊，利用恆，无咎。',
  '需于郊，利用恒，无咎。');
INSERT INTO passages VALUES (89, 5, 'line_image', NULL, 1,
  '需于郊，不犯難行也。利用恆无咎，未失常也。',
  '需于郊，不犯难行也。利用恒无咎，未失常也。');
INSERT INTO passages VALUES (90, 5, 'line', NULL, 2,
  '需于沙，小有言，終吉。',
  '需于沙，小有言，终吉。');
INSERT INTO passages VALUES (91, 5, 'line_image', NULL, 2,
  '需于沙，衍在中也。雖小有言，以「終吉」也。',
  '需于沙，衍在中也。虽小有言，以“终吉”也。');
INSERT INTO passages VALUES (92, 5, 'line', NULL, 3,
  '需于泥，致寇至。',
  '需于泥，致寇至。');
INSERT INTO passages VALUES (93, 5, 'line_image', NULL, 3,
  '需于泥，災在外也。自我致寇，敬慎不敗也。',
  '需于泥，灾在外也。自我致寇，敬慎不败也。');
INSERT INTO passages VALUES (94, 5, 'line', NULL, 4,
  '需于血，出自穴。',
  '需于血，出自穴。');
INSERT INTO passages VALUES (95, 5, 'line_image', NULL, 4,
  '需于血，順以聽也。',
  '需于血，顺以听也。');
INSERT INTO passages VALUES (96, 5, 'line', NULL, 5,
  '需于酒食，貞吉。',
  '需于酒食，贞吉。');
INSERT INTO passages VALUES (97, 5, 'line_image', NULL, 5,
  '酒食貞吉，以中正也。',
  '酒食贞吉，以中正也。');
INSERT INTO passages VALUES (98, 5, 'line', NULL, 6,
  '入于穴，有不速之客三人來，敬之終吉。',
  '入于穴，有不速之客三人来，敬之终吉。');
INSERT INTO passages VALUES (99, 5, 'line_image', NULL, 6,
  '不速之客來、敬之終吉，雖不當位，未大失也。',
  '不速之客来、敬之终吉，虽不当位，未大失也。');
INSERT INTO passages VALUES (100, 5, 'xugua', NULL, NULL,
  '物稺不可不養也，故受之以《需》。《需》者、飲食之道也。',
  '物稚不可不养也，故受之以《需》。《需》者、饮食之道也。');
INSERT INTO passages VALUES (101, 5, 'zagua', NULL, NULL,
  '《需》、不進也。',
  '《需》、不进也。');
INSERT INTO passages VALUES (102, 6, 'judgement', NULL, NULL,
  '有孚窒惕，中吉，終凶。利見大人，不利涉大川。',
  '有孚窒惕，中吉，终凶。利见大人，不利涉大川。');
INSERT INTO passages VALUES (103, 6, 'tuan', NULL, NULL,
  '《訟》，上剛下險，險而健，訟。《訟》、「有孚、窒、惕、中吉」，剛來而得中也。終凶，訟不可成也。利見大人，尚中正也。不利涉大川，入于淵也。',
  '《讼》，上刚下险，险而健，讼。《讼》、“有孚、窒、惕、中吉”，刚来而得中也。终凶，讼不可成也。利见大人，尚中正也。不利涉大川，入于渊也。');
INSERT INTO passages VALUES (104, 6, 'image', NULL, NULL,
  '天與水違行，訟。君子以作事謀始。',
  '天与水违行，讼。君子以作事谋始。');
INSERT INTO passages VALUES (105, 6, 'line', NULL, 1,
  '不永所事，小有言，終吉。',
  '不永所事，小有言，终吉。');
INSERT INTO passages VALUES (106, 6, 'line_image', NULL, 1,
  '不永所事，訟不可長也。雖小有言，其辯明也。',
  '不永所事，讼不可长也。虽小有言，其辩明也。');
INSERT INTO passages VALUES (107, 6, 'line', NULL, 2,
  '不克訟，歸而逋，其邑人三百戶，无眚。',
  '不克讼，归而逋，其邑人三百户，无眚。');
INSERT INTO passages VALUES (108, 6, 'line_image', NULL, 2,
  '不克訟，「歸逋」竄也。自下訟上，患至掇也。',
  '不克讼，“归逋”窜也。自下讼上，患至掇也。');
INSERT INTO passages VALUES (109, 6, 'line', NULL, 3,
  '食舊德，貞厲，終吉。或從王事，无成。',
  '食旧德，贞厉，终吉。或从王事，无成。');
INSERT INTO passages VALUES (110, 6, 'line_image', NULL, 3,
  '食舊德，從上「吉」也。',
  '食旧德，从上“吉”也。');
INSERT INTO passages VALUES (111, 6, 'line', NULL, 4,
  '不克訟，復即命渝，安貞吉。',
  '不克讼，复即命渝，安贞吉。');
INSERT INTO passages VALUES (112, 6, 'line_image', NULL, 4,
  '復即命、渝，「安貞」不失也。',
  '复即命、渝，“安贞”不失也。');
INSERT INTO passages VALUES (113, 6, 'line', NULL, 5,
  '訟，元吉。',
  '讼，元吉。');
INSERT INTO passages VALUES (114, 6, 'line_image', NULL, 5,
  '訟元吉，以中正也。',
  '讼元吉，以中正也。');
INSERT INTO passages VALUES (115, 6, 'line', NULL, 6,
  '或錫之鞶帶，終朝三褫之。',
  '或锡之鞶带，终朝三褫之。');
INSERT INTO passages VALUES (116, 6, 'line_image', NULL, 6,
  '以訟受服、亦不足敬也。',
  '以讼受服、亦不足敬也。');
INSERT INTO passages VALUES (117, 6, 'xugua', NULL, NULL,
  '飲食必有訟，故受之以《訟》。',
  '饮食必有讼，故受之以《讼》。');
INSERT INTO passages VALUES (118, 6, 'zagua', NULL, NULL,
  '《訟》、不親也。',
  '《讼》、不亲也。');
INSERT INTO passages VALUES (119, 7, 'judgement', NULL, NULL,
  '貞，丈人吉，无咎。',
  '贞，丈人吉，无咎。');
INSERT INTO passages VALUES (120, 7, 'tuan', NULL, NULL,
  '師，眾也，貞，正也。能以眾正，可以王矣。剛中而應，行險而順，以此毒天下而民從之，吉，又何咎矣。',
  '师，众也，贞，正也。能以众正，可以王矣。刚中而应，行险而顺，以此毒天下而民从之，吉，又何咎矣。');
INSERT INTO passages VALUES (121, 7, 'image', NULL, NULL,
  '地中有水，師。君子以容民畜眾。',
  '地中有水，师。君子以容民畜众。');
INSERT INTO passages VALUES (122, 7, 'line', NULL, 1,
  '師出以律，否臧凶。',
  '师出以律，否臧凶。');
INSERT INTO passages VALUES (123, 7, 'line_image', NULL, 1,
  '師出以律，失律「凶」也。',
  '师出以律，失律“凶”也。');
INSERT INTO passages VALUES (124, 7, 'line', NULL, 2,
  '在師中，吉无咎，王三錫命。',
  '在师中，吉无咎，王三锡命。');
INSERT INTO passages VALUES (125, 7, 'line_image', NULL, 2,
  '在師中吉，承天寵也，王三錫命，懷萬邦也。',
  '在师中吉，承天宠也，王三锡命，怀万邦也。');
INSERT INTO passages VALUES (126, 7, 'line', NULL, 3,
  '師或輿尸，凶。',
  '师或舆尸，凶。');
INSERT INTO passages VALUES (127, 7, 'line_image', NULL, 3,
  '師或輿尸，大无功也。',
  '师或舆尸，大无功也。');
INSERT INTO passages VALUES (128, 7, 'line', NULL, 4,
  '師左次，无咎。',
  '师左次，无咎。');
INSERT INTO passages VALUES (129, 7, 'line_image', NULL, 4,
  '左次无咎，未失常也。',
  '左次无咎，未失常也。');
INSERT INTO passages VALUES (130, 7, 'line', NULL, 5,
  '田有禽，利執言，无咎。長子帥師，弟子輿尸，貞凶。',
  '田有禽，利执言，无咎。长子帅师，弟子舆尸，贞凶。');
INSERT INTO passages VALUES (131, 7, 'line_image', NULL, 5,
  '長子帥師，以中行也，弟子輿尸，使不當也。',
  '长子帅师，以中行也，弟子舆尸，使不当也。');
INSERT INTO passages VALUES (132, 7, 'line', NULL, 6,
  '大君有命，開國承家，小人勿用。',
  '大君有命，开国承家，小人勿用。');
INSERT INTO passages VALUES (133, 7, 'line_image', NULL, 6,
  '大君有命，以正功也，小人勿用，必亂邦也。',
  '大君有命，以正功也，小人勿用，必乱邦也。');
INSERT INTO passages VALUES (134, 7, 'xugua', NULL, NULL,
  '訟必有眾起，故受之以《師》。《師》者、眾也。',
  '讼必有众起，故受之以《师》。《师》者、众也。');
INSERT INTO passages VALUES (135, 7, 'zagua', NULL, NULL,
  '《師》憂。',
  '《师》忧。');
INSERT INTO passages VALUES (136, 8, 'judgement', NULL, NULL,
  '吉。原筮元永貞，无咎。不寧方來，後夫凶。',
  '吉。原筮元永贞，无咎。不宁方来，后夫凶。');
INSERT INTO passages VALUES (137, 8, 'tuan', NULL, NULL,
  '《比》、「吉」也，《比》、輔也，下順從也，「原筮元、永貞无咎」，以剛中也。不寧方來，上下應也，後夫凶，其道窮也。',
  '《比》、“吉”也，《比》、辅也，下顺从也，“原筮元、永贞无咎”，以刚中也。不宁方来，上下应也，后夫凶，其道穷也。');
INSERT INTO passages VALUES (138, 8, 'image', NULL, NULL,
  '地上有水，比。先王以建萬國，親諸侯。',
  '地上有水，比。先王以建万国，亲诸侯。');
INSERT INTO passages VALUES (139, 8, 'line', NULL, 1,
  '有孚比之，无咎。有孚盈缶，終來有它，吉。',
  '有孚比之，无咎。有孚盈缶，终来有它，吉。');
INSERT INTO passages VALUES (140, 8, 'line_image', NULL, 1,
  '《比》之初六、「有它吉」也。',
  '《比》之初六、“有它吉”也。');
INSERT INTO passages VALUES (141, 8, 'line', NULL, 2,
  '比之自內，貞吉。',
  '比之自内，贞吉。');
INSERT INTO passages VALUES (142, 8, 'line_image', NULL, 2,
  '比之自內，不自失也。',
  '比之自内，不自失也。');
INSERT INTO passages VALUES (143, 8, 'line', NULL, 3,
  '比之匪人。',
  '比之匪人。');
INSERT INTO passages VALUES (144, 8, 'line_image', NULL, 3,
  '比之匪人，不亦傷乎？',
  '比之匪人，不亦伤乎？');
INSERT INTO passages VALUES (145, 8, 'line', NULL, 4,
  '外比之，貞吉。',
  '外比之，贞吉。');
INSERT INTO passages VALUES (146, 8, 'line_image', NULL, 4,
  '「外比」於賢、以從上也。',
  '“外比”于贤、以从上也。');
INSERT INTO passages VALUES (147, 8, 'line', NULL, 5,
  '顯比，王用三驅，失前禽，邑人不誡，吉。',
  '显比，王用三驱，失前禽，邑人不诫，吉。');
INSERT INTO passages VALUES (148, 8, 'line_image', NULL, 5,
  '「顯比」之吉，位正中也，舍逆取順、「失前禽」也，邑人不誡，上使中也。',
  '“显比”之吉，位正中也，舍逆取顺、“失前禽”也，邑人不诫，上使中也。');
INSERT INTO passages VALUES (149, 8, 'line', NULL, 6,
  '比之无首，凶。',
  '比之无首，凶。');
INSERT INTO passages VALUES (150, 8, 'line_image', NULL, 6,
  '比之无首，无所終也。',
  '比之无首，无所终也。');
INSERT INTO passages VALUES (151, 8, 'xugua', NULL, NULL,
  '眾必有所比，故受之以《比》。《比》者、比也。',
  '众必有所比，故受之以《比》。《比》者、比也。');
INSERT INTO passages VALUES (152, 8, 'zagua', NULL, NULL,
  '《比》樂',
  '《比》乐');
INSERT INTO passages VALUES (153, 9, 'judgement', NULL, NULL,
  '亨。密雲不雨，自我西郊。',
  '亨。密云不雨，自我西郊。');
INSERT INTO passages VALUES (154, 9, 'tuan', NULL, NULL,
  '《小畜》，柔得位而上下應之，曰《小畜》。健而巽，剛中而志行，乃「亨」。密雲不雨，尚往也，自我西郊，施未行也。',
  '《小畜》，柔得位而上下应之，曰《小畜》。健而巽，刚中而志行，乃“亨”。密云不雨，尚往也，自我西郊，施未行也。');
INSERT INTO passages VALUES (155, 9, 'image', NULL, NULL,
  '風行天上，小畜。君子以懿文德。',
  '风行天上，小畜。君子以懿文德。');
INSERT INTO passages VALUES (156, 9, 'line', NULL, 1,
  '復自道，何其咎？吉。',
  '复自道，何其咎？吉。');
INSERT INTO passages VALUES (157, 9, 'line_image', NULL, 1,
  '復自道，其義「吉」也。',
  '复自道，其义“吉”也。');
INSERT INTO passages VALUES (158, 9, 'line', NULL, 2,
  '牽復，吉。',
  '牵复，吉。');
INSERT INTO passages VALUES (159, 9, 'line_image', NULL, 2,
  '「牽復」在中、亦不自失也。',
  '“牵复”在中、亦不自失也。');
INSERT INTO passages VALUES (160, 9, 'line', NULL, 3,
  '輿說輻，夫妻反目。',
  '舆说辐，夫妻反目。');
INSERT INTO passages VALUES (161, 9, 'line_image', NULL, 3,
  '夫妻反目，不能正室也。',
  '夫妻反目，不能正室也。');
INSERT INTO passages VALUES (162, 9, 'line', NULL, 4,
  '有孚，血去惕出，无咎。',
  '有孚，血去惕出，无咎。');
INSERT INTO passages VALUES (163, 9, 'line_image', NULL, 4,
  '有孚惕出，上合志也。',
  '有孚惕出，上合志也。');
INSERT INTO passages VALUES (164, 9, 'line', NULL, 5,
  '有孚攣如，富以其鄰。',
  '有孚挛如，富以其邻。');
INSERT INTO passages VALUES (165, 9, 'line_image', NULL, 5,
  '有孚攣如，不獨富也。',
  '有孚挛如，不独富也。');
INSERT INTO passages VALUES (166, 9, 'line', NULL, 6,
  '既雨既處，尚德載，婦貞厲。月幾望，君子征凶。',
  '既雨既处，尚德载，妇贞厉。月几望，君子征凶。');
INSERT INTO passages VALUES (167, 9, 'line_image', NULL, 6,
  '既雨既處，「德」積「載」也。君子征凶，有所疑也。',
  '既雨既处，“德”积“载”也。君子征凶，有所疑也。');
INSERT INTO passages VALUES (168, 9, 'xugua', NULL, NULL,
  '比必有所畜，故受之以《小畜》。',
  '比必有所畜，故受之以《小畜》。');
INSERT INTO passages VALUES (169, 9, 'zagua', NULL, NULL,
  '《小畜》、寡也。',
  '《小畜》、寡也。');
INSERT INTO passages VALUES (170, 10, 'judgement', NULL, NULL,
  '履虎尾，不咥人，亨。',
  '履虎尾，不咥人，亨。');
INSERT INTO passages VALUES (171, 10, 'tuan', NULL, NULL,
  '《履》、柔履剛也。說而應乎乾，是以「履虎尾、不咥人、亨」，剛中正、履帝位而不疚，光明也。',
  '《履》、柔履刚也。说而应乎乾，是以“履虎尾、不咥人、亨”，刚中正、履帝位而不疚，光明也。');
INSERT INTO passages VALUES (172, 10, 'image', NULL, NULL,
  '上天下澤，履。君子以辨上下，定民志。',
  '上天下泽，履。君子以辨上下，定民志。');
INSERT INTO passages VALUES (173, 10, 'line', NULL, 1,
  '素履往，无咎。',
  '素履往，无咎。');
INSERT INTO passages VALUES (174, 10, 'line_image', NULL, 1,
  '「素履」之往，獨行願也。',
  '“素履”之往，独行愿也。');
INSERT INTO passages VALUES (175, 10, 'line', NULL, 2,
  '履道坦坦，幽人貞吉。',
  '履道坦坦，幽人贞吉。');
INSERT INTO passages VALUES (176, 10, 'line_image', NULL, 2,
  '幽人貞吉，中不自亂也。',
  '幽人贞吉，中不自乱也。');
INSERT INTO passages VALUES (177, 10, 'line', NULL, 3,
  '眇能視，跛能履，履虎尾，咥人，凶。武人為于大君。',
  '眇能视，跛能履，履虎尾，咥人，凶。武人为于大君。');
INSERT INTO passages VALUES (178, 10, 'line_image', NULL, 3,
  '眇能視，不足以有明也，跛能履，不足以與行也。「咥人」之凶，位不當也，武人為于大君，志剛也。',
  '眇能视，不足以有明也，跛能履，不足以与行也。“咥人”之凶，位不当也，武人为于大君，志刚也。');
INSERT INTO passages VALUES (179, 10, 'line', NULL, 4,
  '履虎尾，愬愬，終吉。',
  '履虎尾，愬愬，终吉。');
INSERT INTO passages VALUES (180, 10, 'line_image', NULL, 4,
  '愬愬終吉，志行也。',
  '愬愬终吉，志行也。');
INSERT INTO passages VALUES (181, 10, 'line', NULL, 5,
  '夬履，貞厲。',
  '夬履，贞厉。');
INSERT INTO passages VALUES (182, 10, 'line_image', NULL, 5,
  '夬履貞厲，位正當也。',
  '夬履贞厉，位正当也。');
INSERT INTO passages VALUES (183, 10, 'line', NULL, 6,
  '視履考祥，其旋元吉。',
  '视履考祥，其旋元吉。');
INSERT INTO passages VALUES (184, 10, 'line_image', NULL, 6,
  '「元吉」在上、大有慶也。',
  '“元吉”在上、大有庆也。');
INSERT INTO passages VALUES (185, 10, 'xugua', NULL, NULL,
  '物畜然後有禮，故受之以《履》。',
  '物畜然后有礼，故受之以《履》。');
INSERT INTO passages VALUES (186, 10, 'zagua', NULL, NULL,
  '《履》、不處也。',
  '《履》、不处也。');
INSERT INTO passages VALUES (187, 11, 'judgement', NULL, NULL,
  '小往大來，吉亨。',
  '小往大来，吉亨。');
INSERT INTO passages VALUES (188, 11, 'tuan', NULL, NULL,
  '《泰》、小往大來、吉、亨，則是天地交而萬物通也，上下交而其志同也。內陽而外陰，內健而外順，內君子而外小人，君子道長，小人道消也。',
  '《泰》、小往大来、吉、亨，则是天地交而万物通也，上下交而其志同也。内阳而外阴，内健而外顺，内君子而外小人，君子道长，小人道消也。');
INSERT INTO passages VALUES (189, 11, 'image', NULL, NULL,
  '天地交，泰。后以財成天地之道，輔相天地之宜，以左右民。',
  '天地交，泰。后以财成天地之道，辅相天地之宜，以左右民。');
INSERT INTO passages VALUES (190, 11, 'line', NULL, 1,
  '拔茅茹，以其彙，征吉。',
  '拔茅茹，以其汇，征吉。');
INSERT INTO passages VALUES (191, 11, 'line_image', NULL, 1,
  '拔茅征吉，志在外也。',
  '拔茅征吉，志在外也。');
INSERT INTO passages VALUES (192, 11, 'line', NULL, 2,
  '包荒，用馮河，不遐遺，朋亡，得尚于中行。',
  '包荒，用冯河，不遐遗，朋亡，得尚于中行。');
INSERT INTO passages VALUES (193, 11, 'line_image', NULL, 2,
  '包荒、得尚于中行，以光大也。',
  '包荒、得尚于中行，以光大也。');
INSERT INTO passages VALUES (194, 11, 'line', NULL, 3,
  '无平不陂，无往不復，艱貞无咎。勿恤其孚，于食有福。',
  '无平不陂，无往不复，艰贞无咎。勿恤其孚，于食有福。');
INSERT INTO passages VALUES (195, 11, 'line_image', NULL, 3,
  '无往不復，天地際也。',
  '无往不复，天地际也。');
INSERT INTO passages VALUES (196, 11, 'line', NULL, 4,
  '翩翩，不富以其鄰，不戒以孚。',
  '翩翩，不富以其邻，不戒以孚。');
INSERT INTO passages VALUES (197, 11, 'line_image', NULL, 4,
  '翩翩不富，皆失實也，不戒以孚，中心願也。',
  '翩翩不富，皆失实也，不戒以孚，中心愿也。');
INSERT INTO passages VALUES (198, 11, 'line', NULL, 5,
  '帝乙歸妹，以祉元吉。',
  '帝乙归妹，以祉元吉。');
INSERT INTO passages VALUES (199, 11, 'line_image', NULL, 5,
  '以祉元吉，中以行願也。',
  '以祉元吉，中以行愿也。');
INSERT INTO passages VALUES (200, 11, 'line', NULL, 6,
  '城復于隍，勿用師。自邑告命，貞吝。',
  '城复于隍，勿用师。自邑告命，贞吝。');
INSERT INTO passages VALUES (201, 11, 'line_image', NULL, 6,
  '城復于隍，其命亂也。',
  '城复于隍，其命乱也。');
INSERT INTO passages VALUES (202, 11, 'xugua', NULL, NULL,
  '履而泰然後安，故受之以《泰》。《泰》者、通也。',
  '履而泰然后安，故受之以《泰》。《泰》者、通也。');
INSERT INTO passages VALUES (203, 11, 'zagua', NULL, NULL,
  '《否》《泰》、反其類也。',
  '《否》《泰》、反其类也。');
INSERT INTO passages VALUES (204, 12, 'judgement', NULL, NULL,
  '否之匪人，不利君子貞，大往小來。',
  '否之匪人，不利君子贞，大往小来。');
INSERT INTO passages VALUES (205, 12, 'tuan', NULL, NULL,
  '否之匪人、不利君子貞、大往小來，則是天地不交而萬物不通也，上下不交而天下无邦也；內陰而外陽，內柔而外剛，內小人而外君子，小人道長，君子道消也。',
  '否之匪人、不利君子贞、大往小来，则是天地不交而万物不通也，上下不交而天下无邦也；内阴而外阳，内柔而外刚，内小人而外君子，小人道长，君子道消也。');
INSERT INTO passages VALUES (206, 12, 'image', NULL, NULL,
  '天地不交，否。君子以儉德辟難，不可榮以祿。',
  '天地不交，否。君子以俭德辟难，不可荣以禄。');
INSERT INTO passages VALUES (207, 12, 'line', NULL, 1,
  '拔茅茹，以其彙，貞吉亨。',
  '拔茅茹，以其汇，贞吉亨。');
INSERT INTO passages VALUES (208, 12, 'line_image', NULL, 1,
  '拔茅貞吉，志在君也。',
  '拔茅贞吉，志在君也。');
INSERT INTO passages VALUES (209, 12, 'line', NULL, 2,
  '包承，小人吉，大人否亨。',
  '包承，小人吉，大人否亨。');
INSERT INTO passages VALUES (210, 12, 'line_image', NULL, 2,
  '大人否亨，不亂群也。',
  '大人否亨，不乱群也。');
INSERT INTO passages VALUES (211, 12, 'line', NULL, 3,
  '包羞。',
  '包羞。');
INSERT INTO passages VALUES (212, 12, 'line_image', NULL, 3,
  '包羞，位不當也。',
  '包羞，位不当也。');
INSERT INTO passages VALUES (213, 12, 'line', NULL, 4,
  '有命无咎，疇離祉。',
  '有命无咎，畴离祉。');
INSERT INTO passages VALUES (214, 12, 'line_image', NULL, 4,
  '有命无咎，志行也。',
  '有命无咎，志行也。');
INSERT INTO passages VALUES (215, 12, 'line', NULL, 5,
  '休否，大人吉。其亡其亡，繫于苞桑。',
  '休否，大人吉。其亡其亡，系于苞桑。');
INSERT INTO passages VALUES (216, 12, 'line_image', NULL, 5,
  '「大人」之吉，位正當也。',
  '“大人”之吉，位正当也。');
INSERT INTO passages VALUES (217, 12, 'line', NULL, 6,
  '傾否，先否後喜。',
  '倾否，先否后喜。');
INSERT INTO passages VALUES (218, 12, 'line_image', NULL, 6,
  '「否」終則傾，何可長也。',
  '“否”终则倾，何可长也。');
INSERT INTO passages VALUES (219, 12, 'xugua', NULL, NULL,
  '物不可以終通，故受之以《否》。',
  '物不可以终通，故受之以《否》。');
INSERT INTO passages VALUES (220, 12, 'zagua', NULL, NULL,
  '《否》《泰》、反其類也。',
  '《否》《泰》、反其类也。');
INSERT INTO passages VALUES (221, 13, 'judgement', NULL, NULL,
  '同人于野，亨。利涉大川，利君子貞。',
  '同人于野，亨。利涉大川，利君子贞。');
INSERT INTO passages VALUES (222, 13, 'tuan', NULL, NULL,
  '《同人》，柔得位得中而應乎乾曰《同人》。《同人》曰：「同人于野、亨、利涉大川」，乾行也。文明以健，中正而應，「君子」正也。唯君子為能通天下之志。',
  '《同人》，柔得位得中而应乎乾曰《同人》。《同人》曰：“同人于野、亨、利涉大川”，乾行也。文明以健，中正而应，“君子”正也。唯君子为能通天下之志。');
INSERT INTO passages VALUES (223, 13, 'image', NULL, NULL,
  '天與火，同人。君子以類族辨物。',
  '天与火，同人。君子以类族辨物。');
INSERT INTO passages VALUES (224, 13, 'line', NULL, 1,
  '同人于門，无咎。',
  '同人于门，无咎。');
INSERT INTO passages VALUES (225, 13, 'line_image', NULL, 1,
  '出門同人，又誰「咎」也。',
  '出门同人，又谁“咎”也。');
INSERT INTO passages VALUES (226, 13, 'line', NULL, 2,
  '同人于宗，吝。',
  '同人于宗，吝。');
INSERT INTO passages VALUES (227, 13, 'line_image', NULL, 2,
  '同人于宗，「吝」道也。',
  '同人于宗，“吝”道也。');
INSERT INTO passages VALUES (228, 13, 'line', NULL, 3,
  '伏戎于莽，升其高陵，三歲不興。',
  '伏戎于莽，升其高陵，三岁不兴。');
INSERT INTO passages VALUES (229, 13, 'line_image', NULL, 3,
  '伏戎于莽，敵剛也，三歲不興，安行也。',
  '伏戎于莽，敌刚也，三岁不兴，安行也。');
INSERT INTO passages VALUES (230, 13, 'line', NULL, 4,
  '乘其墉，弗克攻，吉。',
  '乘其墉，弗克攻，吉。');
INSERT INTO passages VALUES (231, 13, 'line_image', NULL, 4,
  '乘其墉，義「弗克」也。其吉，則困而反則也。',
  '乘其墉，义“弗克”也。其吉，则困而反则也。');
INSERT INTO passages VALUES (232, 13, 'line', NULL, 5,
  '同人，先號咷而後笑，大師克相遇。',
  '同人，先号咷而后笑，大师克相遇。');
INSERT INTO passages VALUES (233, 13, 'line_image', NULL, 5,
  '「同人」之「先」以中直也。大師相遇，言相「克」也。',
  '“同人”之“先”以中直也。大师相遇，言相“克”也。');
INSERT INTO passages VALUES (234, 13, 'line', NULL, 6,
  '同人于郊，无悔。',
  '同人于郊，无悔。');
INSERT INTO passages VALUES (235, 13, 'line_image', NULL, 6,
  '同人于郊，志未得也。',
  '同人于郊，志未得也。');
INSERT INTO passages VALUES (236, 13, 'xugua', NULL, NULL,
  '物不可以終否，故受之以《同人》。',
  '物不可以终否，故受之以《同人》。');
INSERT INTO passages VALUES (237, 13, 'zagua', NULL, NULL,
  '《同人》、親也。',
  '《同人》、亲也。');
INSERT INTO passages VALUES (238, 14, 'judgement', NULL, NULL,
  '元亨。',
  '元亨。');
INSERT INTO passages VALUES (239, 14, 'tuan', NULL, NULL,
  '《大有》，柔得尊位大中而上下應之曰《大有》。其德剛健而文明，應乎天而時行，是以「元亨」。',
  '《大有》，柔得尊位大中而上下应之曰《大有》。其德刚健而文明，应乎天而时行，是以“元亨”。');
INSERT INTO passages VALUES (240, 14, 'image', NULL, NULL,
  '火在天上，大有。君子以遏惡揚善，順天休命。',
  '火在天上，大有。君子以遏恶扬善，顺天休命。');
INSERT INTO passages VALUES (241, 14, 'line', NULL, 1,
  '无交害，匪咎，艱則无咎。',
  '无交害，匪咎，艰则无咎。');
INSERT INTO passages VALUES (242, 14, 'line_image', NULL, 1,
  '《大有》初九，无交害也。',
  '《大有》初九，无交害也。');
INSERT INTO passages VALUES (243, 14, 'line', NULL, 2,
  '大車以載，有攸往，无咎。',
  '大车以载，有攸往，无咎。');
INSERT INTO passages VALUES (244, 14, 'line_image', NULL, 2,
  '大車以載，積中不敗也。',
  '大车以载，积中不败也。');
INSERT INTO passages VALUES (245, 14, 'line', NULL, 3,
  '公用亨于天子，小人弗克。',
  '公用亨于天子，小人弗克。');
INSERT INTO passages VALUES (246, 14, 'line_image', NULL, 3,
  '公用亨于天子，「小人」害也。',
  '公用亨于天子，“小人”害也。');
INSERT INTO passages VALUES (247, 14, 'line', NULL, 4,
  '匪其彭，无咎。',
  '匪其彭，无咎。');
INSERT INTO passages VALUES (248, 14, 'line_image', NULL, 4,
  '匪其彭、无咎，明辯晢也。',
  '匪其彭、无咎，明辨晢也。');
INSERT INTO passages VALUES (249, 14, 'line', NULL, 5,
  '厥孚交如，威如，吉。',
  '厥孚交如，威如，吉。');
INSERT INTO passages VALUES (250, 14, 'line_image', NULL, 5,
  '厥孚交如，信以發志也，「威如」之吉，易而无備也。',
  '厥孚交如，信以发志也，“威如”之吉，易而无备也。');
INSERT INTO passages VALUES (251, 14, 'line', NULL, 6,
  '自天祐之，吉无不利。',
  '自天祐之，吉无不利。');
INSERT INTO passages VALUES (252, 14, 'line_image', NULL, 6,
  '《大有》上吉，「自天祐」也。',
  '《大有》上吉，“自天祐”也。');
INSERT INTO passages VALUES (253, 14, 'xugua', NULL, NULL,
  '與人同者，物必歸焉，故受之以《大有》。',
  '与人同者，物必归焉，故受之以《大有》。');
INSERT INTO passages VALUES (254, 14, 'zagua', NULL, NULL,
  '《大有》、眾也。',
  '《大有》、众也。');
INSERT INTO passages VALUES (255, 15, 'judgement', NULL, NULL,
  '亨，君子有終。',
  '亨，君子有终。');
INSERT INTO passages VALUES (256, 15, 'tuan', NULL, NULL,
  '《謙》「亨」。天道下濟而光明，地道卑而上行。天道虧盈而益謙，地道變盈而流謙，鬼神害盈而福謙，人道惡盈而好謙。《謙》、尊而光，卑而不可踰，「君子」之「終」也。',
  '《谦》“亨”。天道下济而光明，地道卑而上行。天道亏盈而益谦，地道变盈而流谦，鬼神害盈而福谦，人道恶盈而好谦。《谦》、尊而光，卑而不可逾，“君子”之“终”也。');
INSERT INTO passages VALUES (257, 15, 'image', NULL, NULL,
  '地中有山，謙。君子以裒多益寡，稱物平施。',
  '地中有山，谦。君子以裒多益寡，称物平施。');
INSERT INTO passages VALUES (258, 15, 'line', NULL, 1,
  '謙謙君子，用涉大川，吉。',
  '谦谦君子，用涉大川，吉。');
INSERT INTO passages VALUES (259, 15, 'line_image', NULL, 1,
  '謙謙君子，卑以自牧也。',
  '谦谦君子，卑以自牧也。');
INSERT INTO passages VALUES (260, 15, 'line', NULL, 2,
  '鳴謙，貞吉。',
  '鸣谦，贞吉。');
INSERT INTO passages VALUES (261, 15, 'line_image', NULL, 2,
  '鳴謙貞吉，中心得也。',
  '鸣谦贞吉，中心得也。');
INSERT INTO passages VALUES (262, 15, 'line', NULL, 3,
  '勞謙君子，有終吉。',
  '劳谦君子，有终吉。');
INSERT INTO passages VALUES (263, 15, 'line_image', NULL, 3,
  '勞謙君子，萬民服也。',
  '劳谦君子，万民服也。');
INSERT INTO passages VALUES (264, 15, 'line', NULL, 4,
  '无不利，撝謙。',
  '无不利，撝谦。');
INSERT INTO passages VALUES (265, 15, 'line_image', NULL, 4,
  '无不利、撝謙，不違則也。',
  '无不利、撝谦，不违则也。');
INSERT INTO passages VALUES (266, 15, 'line', NULL, 5,
  '不富以其鄰，利用侵伐，无不利。',
  '不富以其邻，利用侵伐，无不利。');
INSERT INTO passages VALUES (267, 15, 'line_image', NULL, 5,
  '利用侵伐，征不服也。',
  '利用侵伐，征不服也。');
INSERT INTO passages VALUES (268, 15, 'line', NULL, 6,
  '鳴謙，利用行師，征邑國。',
  '鸣谦，利用行师，征邑国。');
INSERT INTO passages VALUES (269, 15, 'line_image', NULL, 6,
  '鳴謙，志未得也。可用行師，征邑國也。',
  '鸣谦，志未得也。可用行师，征邑国也。');
INSERT INTO passages VALUES (270, 15, 'xugua', NULL, NULL,
  '有大者不可以盈，故受之以《謙》。',
  '有大者不可以盈，故受之以《谦》。');
INSERT INTO passages VALUES (271, 15, 'zagua', NULL, NULL,
  '《謙》輕',
  '《谦》轻');
INSERT INTO passages VALUES (272, 16, 'judgement', NULL, NULL,
  '利建侯行師。',
  '利建侯行师。');
INSERT INTO passages VALUES (273, 16, 'tuan', NULL, NULL,
  '《豫》，剛應而志行，順以動，《豫》。《豫》順以動，故天地如之，而況「建侯行師」乎？天地以順動，故日月不過而四時不忒。聖人以順動，則刑罰清而民服，《豫》之時義大矣哉！',
  '《豫》，刚应而志行，顺以动，《豫》。《豫》顺以动，故天地如之，而况“建侯行师”乎？天地以顺动，故日月不过而四时不忒。圣人以顺动，则刑罚清而民服，《豫》之时义大矣哉！');
INSERT INTO passages VALUES (274, 16, 'image', NULL, NULL,
  '雷出地奮，豫。先王以作樂崇德，殷薦之上帝，以配祖考。',
  '雷出地奋，豫。先王以作乐崇德，殷荐之上帝，以配祖考。');
INSERT INTO passages VALUES (275, 16, 'line', NULL, 1,
  '鳴豫，凶。',
  '鸣豫，凶。');
INSERT INTO passages VALUES (276, 16, 'line_image', NULL, 1,
  '初六鳴豫，志窮「凶」也。',
  '初六鸣豫，志穷“凶”也。');
INSERT INTO passages VALUES (277, 16, 'line', NULL, 2,
  '介于石，不終日，貞吉。',
  '介于石，不终日，贞吉。');
INSERT INTO passages VALUES (278, 16, 'line_image', NULL, 2,
  '不終日貞吉，以中正也。',
  '不终日贞吉，以中正也。');
INSERT INTO passages VALUES (279, 16, 'line', NULL, 3,
  '盱豫，悔。遲有悔。',
  '盱豫，悔。迟有悔。');
INSERT INTO passages VALUES (280, 16, 'line_image', NULL, 3,
  '盱豫有悔，位不當也。',
  '盱豫有悔，位不当也。');
INSERT INTO passages VALUES (281, 16, 'line', NULL, 4,
  '由豫，大有得。勿疑，朋盍簪。',
  '由豫，大有得。勿疑，朋盍簪。');
INSERT INTO passages VALUES (282, 16, 'line_image', NULL, 4,
  '由豫大有得，志大行也。',
  '由豫大有得，志大行也。');
INSERT INTO passages VALUES (283, 16, 'line', NULL, 5,
  '貞疾，恆不死。',
  '贞疾，恒不死。');
INSERT INTO passages VALUES (284, 16, 'line_image', NULL, 5,
  '六五貞疾，乘剛也，恆不死，中未亡也。',
  '六五贞疾，乘刚也，恒不死，中未亡也。');
INSERT INTO passages VALUES (285, 16, 'line', NULL, 6,
  '冥豫，成有渝，无咎。',
  '冥豫，成有渝，无咎。');
INSERT INTO passages VALUES (286, 16, 'line_image', NULL, 6,
  '「冥豫」在上，何可長也？',
  '“冥豫”在上，何可长也？');
INSERT INTO passages VALUES (287, 16, 'xugua', NULL, NULL,
  '有大而能謙必豫，故受之以《豫》。',
  '有大而能谦必豫，故受之以《豫》。');
INSERT INTO passages VALUES (288, 16, 'zagua', NULL, NULL,
  '《豫》怠也。',
  '《豫》怠也。');
INSERT INTO passages VALUES (289, 17, 'judgement', NULL, NULL,
  '元亨，利貞，无咎。',
  '元亨，利贞，无咎。');
INSERT INTO passages VALUES (290, 17, 'tuan', NULL, NULL,
  '《隨》，剛來而下柔，動而說，《隨》。大「亨、貞、无咎」而天下隨時，隨時之義大矣哉！',
  '《随》，刚来而下柔，动而说，《随》。大“亨、贞、无咎”而天下随时，随时之义大矣哉！');
INSERT INTO passages VALUES (291, 17, 'image', NULL, NULL,
  '澤中有雷，隨。君子以嚮晦入宴息。',
  '泽中有雷，随。君子以向晦入宴息。');
INSERT INTO passages VALUES (292, 17, 'line', NULL, 1,
  '官有渝，貞吉。出門交有功。',
  '官有渝，贞吉。出门交有功。');
INSERT INTO passages VALUES (293, 17, 'line_image', NULL, 1,
  '官有渝，從正「吉」也，出門交有功，不失也。',
  '官有渝，从正“吉”也，出门交有功，不失也。');
INSERT INTO passages VALUES (294, 17, 'line', NULL, 2,
  '係小子，失丈夫。',
  '系小子，失丈夫。');
INSERT INTO passages VALUES (295, 17, 'line_image', NULL, 2,
  '係小子，弗兼與也。',
  '系小子，弗兼与也。');
INSERT INTO passages VALUES (296, 17, 'line', NULL, 3,
  '係丈夫，失小子。隨有求得，利居貞。',
  '系丈夫，失小子。随有求得，利居贞。');
INSERT INTO passages VALUES (297, 17, 'line_image', NULL, 3,
  '係丈夫，志舍下也。',
  '系丈夫，志舍下也。');
INSERT INTO passages VALUES (298, 17, 'line', NULL, 4,
  '隨有獲，貞凶。有孚在道，以明，何咎？',
  '随有获，贞凶。有孚在道，以明，何咎？');
INSERT INTO passages VALUES (299, 17, 'line_image', NULL, 4,
  '隨有獲，其義「凶」也，有孚在道，「明」功也。',
  '随有获，其义“凶”也，有孚在道，“明”功也。');
INSERT INTO passages VALUES (300, 17, 'line', NULL, 5,
  '孚于嘉，吉。',
  '孚于嘉，吉。');
INSERT INTO passages VALUES (301, 17, 'line_image', NULL, 5,
  '孚于嘉吉，位正中也。',
  '孚于嘉吉，位正中也。');
INSERT INTO passages VALUES (302, 17, 'line', NULL, 6,
  '拘係之，乃從維之。王用亨于西山。',
  '拘系之，乃从维之。王用亨于西山。');
INSERT INTO passages VALUES (303, 17, 'line_image', NULL, 6,
  '拘係之，上窮也。',
  '拘系之，上穷也。');
INSERT INTO passages VALUES (304, 17, 'xugua', NULL, NULL,
  '豫必有隨，故受之以《隨》。',
  '豫必有随，故受之以《随》。');
INSERT INTO passages VALUES (305, 17, 'zagua', NULL, NULL,
  '《隨》、无故也。',
  '《随》、无故也。');
INSERT INTO passages VALUES (306, 18, 'judgement', NULL, NULL,
  '元亨，利涉大川。先甲三日，後甲三日。',
  '元亨，利涉大川。先甲三日，后甲三日。');
INSERT INTO passages VALUES (307, 18, 'tuan', NULL, NULL,
  '《蠱》、剛上而柔下，巽而止，《蠱》。《蠱》「元亨」，而天下治也。利涉大川，往有事也。先甲三日、後甲三日，終則有始，天行也。',
  '《蛊》、刚上而柔下，巽而止，《蛊》。《蛊》“元亨”，而天下治也。利涉大川，往有事也。先甲三日、后甲三日，终则有始，天行也。');
INSERT INTO passages VALUES (308, 18, 'image', NULL, NULL,
  '山下有風，蠱。君子以振民育德。',
  '山下有风，蛊。君子以振民育德。');
INSERT INTO passages VALUES (309, 18, 'line', NULL, 1,
  '幹父之蠱，有子，考无咎，厲終吉。',
  '干父之蛊，有子，考无咎，厉终吉。');
INSERT INTO passages VALUES (310, 18, 'line_image', NULL, 1,
  '幹父之蠱，意承「考」也。',
  '干父之蛊，意承“考”也。');
INSERT INTO passages VALUES (311, 18, 'line', NULL, 2,
  '幹母之蠱，不可貞。',
  '干母之蛊，不可贞。');
INSERT INTO passages VALUES (312, 18, 'line_image', NULL, 2,
  '幹母之蠱，得中道也。',
  '干母之蛊，得中道也。');
INSERT INTO passages VALUES (313, 18, 'line', NULL, 3,
  '幹父之蠱，小有悔，无大咎。',
  '干父之蛊，小有悔，无大咎。');
INSERT INTO passages VALUES (314, 18, 'line_image', NULL, 3,
  '幹父之蠱，終「无咎」也。',
  '干父之蛊，终“无咎”也。');
INSERT INTO passages VALUES (315, 18, 'line', NULL, 4,
  '裕父之蠱，往見吝。',
  '裕父之蛊，往见吝。');
INSERT INTO passages VALUES (316, 18, 'line_image', NULL, 4,
  '裕父之蠱，往未得也。',
  '裕父之蛊，往未得也。');
INSERT INTO passages VALUES (317, 18, 'line', NULL, 5,
  '幹父之蠱，用譽。',
  '干父之蛊，用誉。');
INSERT INTO passages VALUES (318, 18, 'line_image', NULL, 5,
  '幹父用譽，承以德也。',
  '干父用誉，承以德也。');
INSERT INTO passages VALUES (319, 18, 'line', NULL, 6,
  '不事王侯，高尚其事。',
  '不事王侯，高尚其事。');
INSERT INTO passages VALUES (320, 18, 'line_image', NULL, 6,
  '不事王侯，志可則也。',
  '不事王侯，志可则也。');
INSERT INTO passages VALUES (321, 18, 'xugua', NULL, NULL,
  '以喜隨人者必有事，故受之以《蠱》。《蠱》者、事也。',
  '以喜随人者必有事，故受之以《蛊》。《蛊》者、事也。');
INSERT INTO passages VALUES (322, 18, 'zagua', NULL, NULL,
  '《蠱》則飭也。',
  '《蛊》则饬也。');
INSERT INTO passages VALUES (323, 19, 'judgement', NULL, NULL,
  '元亨，利貞。至于八月有凶。',
  '元亨，利贞。至于八月有凶。');
INSERT INTO passages VALUES (324, 19, 'tuan', NULL, NULL,
  '《臨》，剛浸而長，說而順，剛中而應。大「亨」以正、天之道也。至于八月有凶，消不久也。',
  '《临》，刚浸而长，说而顺，刚中而应。大“亨”以正、天之道也。至于八月有凶，消不久也。');
INSERT INTO passages VALUES (325, 19, 'image', NULL, NULL,
  '澤上有地，臨。君子以教思无窮，容保民无疆。',
  '泽上有地，临。君子以教思无穷，容保民无疆。');
INSERT INTO passages VALUES (326, 19, 'line', NULL, 1,
  '咸臨，貞吉。',
  '咸临，贞吉。');
INSERT INTO passages VALUES (327, 19, 'line_image', NULL, 1,
  '咸臨貞吉，志行正也。',
  '咸临贞吉，志行正也。');
INSERT INTO passages VALUES (328, 19, 'line', NULL, 2,
  '咸臨，吉无不利。',
  '咸临，吉无不利。');
INSERT INTO passages VALUES (329, 19, 'line_image', NULL, 2,
  '咸臨吉无不利，未順命也。',
  '咸临吉无不利，未顺命也。');
INSERT INTO passages VALUES (330, 19, 'line', NULL, 3,
  '甘臨，无攸利。既憂之，无咎。',
  '甘临，无攸利。既忧之，无咎。');
INSERT INTO passages VALUES (331, 19, 'line_image', NULL, 3,
  '甘臨，位不當也，既憂之，「咎」不長也。',
  '甘临，位不当也，既忧之，“咎”不长也。');
INSERT INTO passages VALUES (332, 19, 'line', NULL, 4,
  '至臨，无咎。',
  '至临，无咎。');
INSERT INTO passages VALUES (333, 19, 'line_image', NULL, 4,
  '至臨无咎，位當也。',
  '至临无咎，位当也。');
INSERT INTO passages VALUES (334, 19, 'line', NULL, 5,
  '知臨，大君之宜，吉。',
  '知临，大君之宜，吉。');
INSERT INTO passages VALUES (335, 19, 'line_image', NULL, 5,
  '大君之宜，行中之謂也。',
  '大君之宜，行中之谓也。');
INSERT INTO passages VALUES (336, 19, 'line', NULL, 6,
  '敦臨，吉无咎。',
  '敦临，吉无咎。');
INSERT INTO passages VALUES (337, 19, 'line_image', NULL, 6,
  '「敦臨」之吉，志在內也。',
  '“敦临”之吉，志在内也。');
INSERT INTO passages VALUES (338, 19, 'xugua', NULL, NULL,
  '有事而後可大，故受之以《臨》。《臨》者、大也。',
  '有事而后可大，故受之以《临》。《临》者、大也。');
INSERT INTO passages VALUES (339, 19, 'zagua', NULL, NULL,
  '《臨》《觀》之義，或與或求。',
  '《临》《观》之义，或与或求。');
INSERT INTO passages VALUES (340, 20, 'judgement', NULL, NULL,
  '盥而不薦，有孚顒若。',
  '盥而不荐，有孚颙若。');
INSERT INTO passages VALUES (341, 20, 'tuan', NULL, NULL,
  '大觀在上，順而巽，中正以觀天下，《觀》。盥而不薦、有孚顒若，下觀而化也，觀天之神道而四時不忒。聖人以神道設教而天下服矣。',
  '大观在上，顺而巽，中正以观天下，《观》。盥而不荐、有孚颙若，下观而化也，观天之神道而四时不忒。圣人以神道设教而天下服矣。');
INSERT INTO passages VALUES (342, 20, 'image', NULL, NULL,
  '風行地上，觀。先王以省方，觀民設教。',
  '风行地上，观。先王以省方，观民设教。');
INSERT INTO passages VALUES (343, 20, 'line', NULL, 1,
  '童觀，小人无咎，君子吝。',
  '童观，小人无咎，君子吝。');
INSERT INTO passages VALUES (344, 20, 'line_image', NULL, 1,
  '初六童觀，「小人」道也。',
  '初六童观，“小人”道也。');
INSERT INTO passages VALUES (345, 20, 'line', NULL, 2,
  '窺觀，利女貞。',
  '窥观，利女贞。');
INSERT INTO passages VALUES (346, 20, 'line_image', NULL, 2,
  '窺觀女貞，亦可醜也。',
  '窥观女贞，亦可丑也。');
INSERT INTO passages VALUES (347, 20, 'line', NULL, 3,
  '觀我生，進退。',
  '观我生，进退。');
INSERT INTO passages VALUES (348, 20, 'line_image', NULL, 3,
  '觀我生進退，未失道也。',
  '观我生进退，未失道也。');
INSERT INTO passages VALUES (349, 20, 'line', NULL, 4,
  '觀國之光，利用賓于王。',
  '观国之光，利用宾于王。');
INSERT INTO passages VALUES (350, 20, 'line_image', NULL, 4,
  '觀國之光，尚「賓」也。',
  '观国之光，尚“宾”也。');
INSERT INTO passages VALUES (351, 20, 'line', NULL, 5,
  '觀我生，君子无咎。',
  '观我生，君子无咎。');
INSERT INTO passages VALUES (352, 20, 'line_image', NULL, 5,
  '觀我生，觀民也。',
  '观我生，观民也。');
INSERT INTO passages VALUES (353, 20, 'line', NULL, 6,
  '觀其生，君子无咎。',
  '观其生，君子无咎。');
INSERT INTO passages VALUES (354, 20, 'line_image', NULL, 6,
  '觀其生，志未平也。',
  '观其生，志未平也。');
INSERT INTO passages VALUES (355, 20, 'xugua', NULL, NULL,
  '物大然後可觀，故受之以《觀》。',
  '物大然后可观，故受之以《观》。');
INSERT INTO passages VALUES (356, 20, 'zagua', NULL, NULL,
  '《臨》《觀》之義，或與或求。',
  '《临》《观》之义，或与或求。');
INSERT INTO passages VALUES (357, 21, 'judgement', NULL, NULL,
  '亨，利用獄。',
  '亨，利用狱。');
INSERT INTO passages VALUES (358, 21, 'tuan', NULL, NULL,
  '頤中有物曰《噬嗑》。《噬嗑》而「亨」，剛柔分，動而明，雷電合而章。柔得中而上行，雖不當位，「利用獄」也。',
  '颐中有物曰《噬嗑》。《噬嗑》而“亨”，刚柔分，动而明，雷电合而章。柔得中而上行，虽不当位，“利用狱”也。');
INSERT INTO passages VALUES (359, 21, 'image', NULL, NULL,
  '雷電，噬嗑。先王以明罰敕法。',
  '雷电，噬嗑。先王以明罚敕法。');
INSERT INTO passages VALUES (360, 21, 'line', NULL, 1,
  '屨校滅趾，无咎。',
  '屦校灭趾，无咎。');
INSERT INTO passages VALUES (361, 21, 'line_image', NULL, 1,
  '屨校滅趾，不行也。',
  '屦校灭趾，不行也。');
INSERT INTO passages VALUES (362, 21, 'line', NULL, 2,
  '噬膚滅鼻，无咎。',
  '噬肤灭鼻，无咎。');
INSERT INTO passages VALUES (363, 21, 'line_image', NULL, 2,
  '噬膚滅鼻，乘剛也。',
  '噬肤灭鼻，乘刚也。');
INSERT INTO passages VALUES (364, 21, 'line', NULL, 3,
  '噬腊肉，遇毒，小吝，无咎。',
  '噬腊肉，遇毒，小吝，无咎。');
INSERT INTO passages VALUES (365, 21, 'line_image', NULL, 3,
  '遇毒，位不當也。',
  '遇毒，位不当也。');
INSERT INTO passages VALUES (366, 21, 'line', NULL, 4,
  '噬乾胏，得金矢，利艱貞，吉。',
  '噬乾胏，得金矢，利艰贞，吉。');
INSERT INTO passages VALUES (367, 21, 'line_image', NULL, 4,
  '利艱貞吉，未光也。',
  '利艰贞吉，未光也。');
INSERT INTO passages VALUES (368, 21, 'line', NULL, 5,
  '噬乾肉，得黃金，貞厲，无咎。',
  '噬乾肉，得黄金，贞厉，无咎。');
INSERT INTO passages VALUES (369, 21, 'line_image', NULL, 5,
  '貞厲无咎，得當也。',
  '贞厉无咎，得当也。');
INSERT INTO passages VALUES (370, 21, 'line', NULL, 6,
  '何校滅耳，凶。',
  '何校灭耳，凶。');
INSERT INTO passages VALUES (371, 21, 'line_image', NULL, 6,
  '何校滅耳，聰不明也。',
  '何校灭耳，聪不明也。');
INSERT INTO passages VALUES (372, 21, 'xugua', NULL, NULL,
  '可觀而後有所合，故受之以《噬嗑》。嗑者、合也。',
  '可观而后有所合，故受之以《噬嗑》。嗑者、合也。');
INSERT INTO passages VALUES (373, 21, 'zagua', NULL, NULL,
  '《噬嗑》、食也。',
  '《噬嗑》、食也。');
INSERT INTO passages VALUES (374, 22, 'judgement', NULL, NULL,
  '亨，小利有攸往。',
  '亨，小利有攸往。');
INSERT INTO passages VALUES (375, 22, 'tuan', NULL, NULL,
  '《賁》「亨」，柔來而文剛，故「亨」。分剛上而文柔，故「小利有攸往」。天文也。文明以止，人文也。觀乎天文以察時變，觀乎人文以化成天下。',
  '《贲》“亨”，柔来而文刚，故“亨”。分刚上而文柔，故“小利有攸往”。天文也。文明以止，人文也。观乎天文以察时变，观乎人文以化成天下。');
INSERT INTO passages VALUES (376, 22, 'image', NULL, NULL,
  '山下有火，賁。君子以明庶政，无敢折獄。',
  '山下有火，贲。君子以明庶政，无敢折狱。');
INSERT INTO passages VALUES (377, 22, 'line', NULL, 1,
  '賁其趾，舍車而徒。',
  '贲其趾，舍车而徒。');
INSERT INTO passages VALUES (378, 22, 'line_image', NULL, 1,
  '舍車而徒，義弗乘也。',
  '舍车而徒，义弗乘也。');
INSERT INTO passages VALUES (379, 22, 'line', NULL, 2,
  '賁其須。',
  '贲其须。');
INSERT INTO passages VALUES (380, 22, 'line_image', NULL, 2,
  '賁其須，與上興也。',
  '贲其须，与上兴也。');
INSERT INTO passages VALUES (381, 22, 'line', NULL, 3,
  '賁如濡如，永貞吉。',
  '贲如濡如，永贞吉。');
INSERT INTO passages VALUES (382, 22, 'line_image', NULL, 3,
  '「永貞」之吉，終莫之陵也。',
  '“永贞”之吉，终莫之陵也。');
INSERT INTO passages VALUES (383, 22, 'line', NULL, 4,
  '賁如皤如，白馬翰如，匪寇婚媾。',
  '贲如皤如，白马翰如，匪寇婚媾。');
INSERT INTO passages VALUES (384, 22, 'line_image', NULL, 4,
  '六四，當位疑也，匪寇婚媾，終无尤也。',
  '六四，当位疑也，匪寇婚媾，终无尤也。');
INSERT INTO passages VALUES (385, 22, 'line', NULL, 5,
  '賁于丘園，束帛戔戔，吝，終吉。',
  '贲于丘园，束帛戋戋，吝，终吉。');
INSERT INTO passages VALUES (386, 22, 'line_image', NULL, 5,
  '「六五」之吉，有喜也。',
  '“六五”之吉，有喜也。');
INSERT INTO passages VALUES (387, 22, 'line', NULL, 6,
  '白賁，无咎。',
  '白贲，无咎。');
INSERT INTO passages VALUES (388, 22, 'line_image', NULL, 6,
  '白賁无咎，上得志也。',
  '白贲无咎，上得志也。');
INSERT INTO passages VALUES (389, 22, 'xugua', NULL, NULL,
  '物不可以苟合而已，故受之以《賁》。《賁》者、飾也。',
  '物不可以苟合而已，故受之以《贲》。《贲》者、饰也。');
INSERT INTO passages VALUES (390, 22, 'zagua', NULL, NULL,
  '《賁》、无色也。',
  '《贲》、无色也。');
INSERT INTO passages VALUES (391, 23, 'judgement', NULL, NULL,
  '不利有攸往。',
  '不利有攸往。');
INSERT INTO passages VALUES (392, 23, 'tuan', NULL, NULL,
  '《剝》、剝也。柔變剛也。不利有攸往，小人長也。順而止之，觀象也。君子尚消息盈虛，天行也。',
  '《剥》、剥也。柔变刚也。不利有攸往，小人长也。顺而止之，观象也。君子尚消息盈虚，天行也。');
INSERT INTO passages VALUES (393, 23, 'image', NULL, NULL,
  '山附於地，剝。上以厚下安宅。',
  '山附于地，剥。上以厚下安宅。');
INSERT INTO passages VALUES (394, 23, 'line', NULL, 1,
  '剝床以足，蔑貞凶。',
  '剥床以足，蔑贞凶。');
INSERT INTO passages VALUES (395, 23, 'line_image', NULL, 1,
  '剝床以足，以滅下也。',
  '剥床以足，以灭下也。');
INSERT INTO passages VALUES (396, 23, 'line', NULL, 2,
  '剝床以辨，蔑貞凶。',
  '剥床以辨，蔑贞凶。');
INSERT INTO passages VALUES (397, 23, 'line_image', NULL, 2,
  '剝床以辨，未有與也。',
  '剥床以辨，未有与也。');
INSERT INTO passages VALUES (398, 23, 'line', NULL, 3,
  '剝之，无咎。',
  '剥之，无咎。');
INSERT INTO passages VALUES (399, 23, 'line_image', NULL, 3,
  '剝之无咎，失上下也。',
  '剥之无咎，失上下也。');
INSERT INTO passages VALUES (400, 23, 'line', NULL, 4,
  '剝床以膚，凶。',
  '剥床以肤，凶。');
INSERT INTO passages VALUES (401, 23, 'line_image', NULL, 4,
  '剝床以膚，切近災也。',
  '剥床以肤，切近灾也。');
INSERT INTO passages VALUES (402, 23, 'line', NULL, 5,
  '貫魚，以宮人寵，无不利。',
  '贯鱼，以宫人宠，无不利。');
INSERT INTO passages VALUES (403, 23, 'line_image', NULL, 5,
  '以宮人寵，終无尤也。',
  '以宫人宠，终无尤也。');
INSERT INTO passages VALUES (404, 23, 'line', NULL, 6,
  '碩果不食，君子得輿，小人剝廬。',
  '硕果不食，君子得舆，小人剥庐。');
INSERT INTO passages VALUES (405, 23, 'line_image', NULL, 6,
  '君子得輿，民所載也，小人剝廬，終不可用也。',
  '君子得舆，民所载也，小人剥庐，终不可用也。');
INSERT INTO passages VALUES (406, 23, 'xugua', NULL, NULL,
  '致飾然後亨則盡矣，故受之以《剝》。《剝》者、剝也。',
  '致饰然后亨则尽矣，故受之以《剥》。《剥》者、剥也。');
INSERT INTO passages VALUES (407, 23, 'zagua', NULL, NULL,
  '《剝》、爛也。',
  '《剥》、烂也。');
INSERT INTO passages VALUES (408, 24, 'judgement', NULL, NULL,
  '亨。出入无疾，朋來无咎。反復其道，七日來復，利有攸往。',
  '亨。出入无疾，朋来无咎。反复其道，七日来复，利有攸往。');
INSERT INTO passages VALUES (409, 24, 'tuan', NULL, NULL,
  '《復》「亨」。剛反動而以順行。是以「出入无疾、朋來无咎」。反復其道、七日來復，天行也。利有攸往，剛長也。《復》、其見天地之心乎。',
  '《复》“亨”。刚反动而以顺行。是以“出入无疾、朋来无咎”。反复其道、七日来复，天行也。利有攸往，刚长也。《复》、其见天地之心乎。');
INSERT INTO passages VALUES (410, 24, 'image', NULL, NULL,
  '雷在地中，復。先王以至日閉關，商旅不行，后不省方。',
  '雷在地中，复。先王以至日闭关，商旅不行，后不省方。');
INSERT INTO passages VALUES (411, 24, 'line', NULL, 1,
  '不遠復，无祗悔，元吉。',
  '不远复，无祗悔，元吉。');
INSERT INTO passages VALUES (412, 24, 'line_image', NULL, 1,
  '「不遠」之復，以脩身也。',
  '“不远”之复，以修身也。');
INSERT INTO passages VALUES (413, 24, 'line', NULL, 2,
  '休復，吉。',
  '休复，吉。');
INSERT INTO passages VALUES (414, 24, 'line_image', NULL, 2,
  '「休復」之吉，以下仁也。',
  '“休复”之吉，以下仁也。');
INSERT INTO passages VALUES (415, 24, 'line', NULL, 3,
  '頻復，厲，无咎。',
  '频复，厉，无咎。');
INSERT INTO passages VALUES (416, 24, 'line_image', NULL, 3,
  '「頻復」之厲，義「无咎」也。',
  '“频复”之厉，义“无咎”也。');
INSERT INTO passages VALUES (417, 24, 'line', NULL, 4,
  '中行獨復。',
  '中行独复。');
INSERT INTO passages VALUES (418, 24, 'line_image', NULL, 4,
  '中行獨復，以從道也。',
  '中行独复，以从道也。');
INSERT INTO passages VALUES (419, 24, 'line', NULL, 5,
  '敦復，无悔。',
  '敦复，无悔。');
INSERT INTO passages VALUES (420, 24, 'line_image', NULL, 5,
  '敦復无悔，中以自考也。',
  '敦复无悔，中以自考也。');
INSERT INTO passages VALUES (421, 24, 'line', NULL, 6,
  '迷復，凶，有災眚。用行師，終有大敗，以其國君凶，至于十年不克征。',
  '迷复，凶，有灾眚。用行师，终有大败，以其国君凶，至于十年不克征。');
INSERT INTO passages VALUES (422, 24, 'line_image', NULL, 6,
  '「迷復」之凶，反君道也。',
  '“迷复”之凶，反君道也。');
INSERT INTO passages VALUES (423, 24, 'xugua', NULL, NULL,
  '物不可以終盡剝，窮上反下，故受之以《復》。',
  '物不可以终尽剥，穷上反下，故受之以《复》。');
INSERT INTO passages VALUES (424, 24, 'zagua', NULL, NULL,
  '《復》、反也。',
  '《复》、反也。');
INSERT INTO passages VALUES (425, 25, 'judgement', NULL, NULL,
  '元亨，利貞。其匪正有眚，不利有攸往。',
  '元亨，利贞。其匪正有眚，不利有攸往。');
INSERT INTO passages VALUES (426, 25, 'tuan', NULL, NULL,
  '《无妄》，剛自外來而為主於內，動而健，剛中而應。大「亨」以正，天之命也。其匪正有眚、不利有攸往，无妄之往何之矣？天命不祐，行矣哉！',
  '《无妄》，刚自外来而为主于内，动而健，刚中而应。大“亨”以正，天之命也。其匪正有眚、不利有攸往，无妄之往何之矣？天命不祐，行矣哉！');
INSERT INTO passages VALUES (427, 25, 'image', NULL, NULL,
  '天下雷行，物與无妄。先王以茂對時，育萬物。',
  '天下雷行，物与无妄。先王以茂对时，育万物。');
INSERT INTO passages VALUES (428, 25, 'line', NULL, 1,
  '无妄，往吉。',
  '无妄，往吉。');
INSERT INTO passages VALUES (429, 25, 'line_image', NULL, 1,
  '「无妄」之往，得志也。',
  '“无妄”之往，得志也。');
INSERT INTO passages VALUES (430, 25, 'line', NULL, 2,
  '不耕穫，不菑畬，則利有攸往。',
  '不耕获，不菑畬，则利有攸往。');
INSERT INTO passages VALUES (431, 25, 'line_image', NULL, 2,
  '不耕穫，未富也。',
  '不耕获，未富也。');
INSERT INTO passages VALUES (432, 25, 'line', NULL, 3,
  '无妄之災，或繫之牛，行人之得，邑人之災。',
  '无妄之灾，或系之牛，行人之得，邑人之灾。');
INSERT INTO passages VALUES (433, 25, 'line_image', NULL, 3,
  '「行人得」牛、「邑人災」也。',
  '“行人得”牛、“邑人灾”也。');
INSERT INTO passages VALUES (434, 25, 'line', NULL, 4,
  '可貞，无咎。',
  '可贞，无咎。');
INSERT INTO passages VALUES (435, 25, 'line_image', NULL, 4,
  '可貞无咎，固有之也。',
  '可贞无咎，固有之也。');
INSERT INTO passages VALUES (436, 25, 'line', NULL, 5,
  '无妄之疾，勿藥有喜。',
  '无妄之疾，勿药有喜。');
INSERT INTO passages VALUES (437, 25, 'line_image', NULL, 5,
  '「无妄」之藥，不可試也。',
  '“无妄”之药，不可试也。');
INSERT INTO passages VALUES (438, 25, 'line', NULL, 6,
  '无妄，行有眚，无攸利。',
  '无妄，行有眚，无攸利。');
INSERT INTO passages VALUES (439, 25, 'line_image', NULL, 6,
  '「无妄」之行，窮之災也。',
  '“无妄”之行，穷之灾也。');
INSERT INTO passages VALUES (440, 25, 'xugua', NULL, NULL,
  '復則不妄矣，故受之以《无妄》。',
  '复则不妄矣，故受之以《无妄》。');
INSERT INTO passages VALUES (441, 25, 'zagua', NULL, NULL,
  '《无妄》、災也。',
  '《无妄》、灾也。');
INSERT INTO passages VALUES (442, 26, 'judgement', NULL, NULL,
  '利貞。不家食吉，利涉大川。',
  '利贞。不家食吉，利涉大川。');
INSERT INTO passages VALUES (443, 26, 'tuan', NULL, NULL,
  '《大畜》，剛健篤實，輝光日新。其德剛上而尚賢，能止健，大正也，不家食吉，養賢也，利涉大川，應乎天也。',
  '《大畜》，刚健笃实，辉光日新。其德刚上而尚贤，能止健，大正也，不家食吉，养贤也，利涉大川，应乎天也。');
INSERT INTO passages VALUES (444, 26, 'image', NULL, NULL,
  '天在山中，大畜。君子以多識前言往行，以畜其德。',
  '天在山中，大畜。君子以多识前言往行，以畜其德。');
INSERT INTO passages VALUES (445, 26, 'line', NULL, 1,
  '有厲，利已。',
  '有厉，利已。');
INSERT INTO passages VALUES (446, 26, 'line_image', NULL, 1,
  '有厲利已，不犯災也。',
  '有厉利已，不犯灾也。');
INSERT INTO passages VALUES (447, 26, 'line', NULL, 2,
  '輿說輹。',
  '舆说輹。');
INSERT INTO passages VALUES (448, 26, 'line_image', NULL, 2,
  '輿說輹，中无尤也。',
  '舆说輹，中无尤也。');
INSERT INTO passages VALUES (449, 26, 'line', NULL, 3,
  '良馬逐，利艱貞。曰閑輿衛，利有攸往。',
  '良马逐，利艰贞。曰闲舆卫，利有攸往。');
INSERT INTO passages VALUES (450, 26, 'line_image', NULL, 3,
  '利有攸往，上合志也。',
  '利有攸往，上合志也。');
INSERT INTO passages VALUES (451, 26, 'line', NULL, 4,
  '童牛之牿，元吉。',
  '童牛之牿，元吉。');
INSERT INTO passages VALUES (452, 26, 'line_image', NULL, 4,
  '六四元吉，有喜也。',
  '六四元吉，有喜也。');
INSERT INTO passages VALUES (453, 26, 'line', NULL, 5,
  '豶豕之牙，吉。',
  '豮豕之牙，吉。');
INSERT INTO passages VALUES (454, 26, 'line_image', NULL, 5,
  '「六五」之吉，有慶也。',
  '“六五”之吉，有庆也。');
INSERT INTO passages VALUES (455, 26, 'line', NULL, 6,
  '何天之衢，亨。',
  '何天之衢，亨。');
INSERT INTO passages VALUES (456, 26, 'line_image', NULL, 6,
  '何天之衢，道大行也。',
  '何天之衢，道大行也。');
INSERT INTO passages VALUES (457, 26, 'xugua', NULL, NULL,
  '有无妄，然後可畜，故受之以《大畜》。',
  '有无妄，然后可畜，故受之以《大畜》。');
INSERT INTO passages VALUES (458, 26, 'zagua', NULL, NULL,
  '《大畜》、時也。',
  '《大畜》、时也。');
INSERT INTO passages VALUES (459, 27, 'judgement', NULL, NULL,
  '貞吉。觀頤，自求口實。',
  '贞吉。观颐，自求口实。');
INSERT INTO passages VALUES (460, 27, 'tuan', NULL, NULL,
  '《頤》「貞吉」，養正則吉也。觀頤，觀其所養也，自求口實，觀其自養也。天地養萬物，聖人養賢以及萬民，《頤》之時大矣哉！',
  '《颐》“贞吉”，养正则吉也。观颐，观其所养也，自求口实，观其自养也。天地养万物，圣人养贤以及万民，《颐》之时大矣哉！');
INSERT INTO passages VALUES (461, 27, 'image', NULL, NULL,
  '山下有雷，頤。君子以慎言語，節飲食。',
  '山下有雷，颐。君子以慎言语，节饮食。');
INSERT INTO passages VALUES (462, 27, 'line', NULL, 1,
  '舍爾靈龜，觀我朵頤，凶。',
  '舍尔灵龟，观我朵颐，凶。');
INSERT INTO passages VALUES (463, 27, 'line_image', NULL, 1,
  '觀我朵頤，亦不足貴也。',
  '观我朵颐，亦不足贵也。');
INSERT INTO passages VALUES (464, 27, 'line', NULL, 2,
  '顛頤，拂經，于丘頤，征凶。',
  '颠颐，拂经，于丘颐，征凶。');
INSERT INTO passages VALUES (465, 27, 'line_image', NULL, 2,
  '六二征凶，行失類也。',
  '六二征凶，行失类也。');
INSERT INTO passages VALUES (466, 27, 'line', NULL, 3,
  '拂頤，貞凶，十年勿用，无攸利。',
  '拂颐，贞凶，十年勿用，无攸利。');
INSERT INTO passages VALUES (467, 27, 'line_image', NULL, 3,
  '十年勿用，道大悖也。',
  '十年勿用，道大悖也。');
INSERT INTO passages VALUES (468, 27, 'line', NULL, 4,
  '顛頤，吉。虎視眈眈，其欲逐逐，无咎。',
  '颠颐，吉。虎视眈眈，其欲逐逐，无咎。');
INSERT INTO passages VALUES (469, 27, 'line_image', NULL, 4,
  '「顛頤」之吉，上施光也。',
  '“颠颐”之吉，上施光也。');
INSERT INTO passages VALUES (470, 27, 'line', NULL, 5,
  '拂經，居貞吉，不可涉大川。',
  '拂经，居贞吉，不可涉大川。');
INSERT INTO passages VALUES (471, 27, 'line_image', NULL, 5,
  '「居貞」之吉，順以從上也。',
  '“居贞”之吉，顺以从上也。');
INSERT INTO passages VALUES (472, 27, 'line', NULL, 6,
  '由頤，厲吉，利涉大川。',
  '由颐，厉吉，利涉大川。');
INSERT INTO passages VALUES (473, 27, 'line_image', NULL, 6,
  '由頤厲吉，大有慶也。',
  '由颐厉吉，大有庆也。');
INSERT INTO passages VALUES (474, 27, 'xugua', NULL, NULL,
  '物畜然後可養，故受之以《頤》。《頤》者、養也。',
  '物畜然后可养，故受之以《颐》。《颐》者、养也。');
INSERT INTO passages VALUES (475, 27, 'zagua', NULL, NULL,
  '《頤》、養正也。',
  '《颐》、养正也。');
INSERT INTO passages VALUES (476, 28, 'judgement', NULL, NULL,
  '棟橈，利有攸往，亨。',
  '栋桡，利有攸往，亨。');
INSERT INTO passages VALUES (477, 28, 'tuan', NULL, NULL,
  '《大過》、大者過也。棟橈，本末弱也。剛過而中，巽而說，行。「利有攸往」乃「亨」。《大過》之時大矣哉！',
  '《大过》、大者过也。栋桡，本末弱也。刚过而中，巽而说，行。“利有攸往”乃“亨”。《大过》之时大矣哉！');
INSERT INTO passages VALUES (478, 28, 'image', NULL, NULL,
  '澤滅木，大過。君子以獨立不懼，遁世无悶。',
  '泽灭木，大过。君子以独立不惧，遁世无闷。');
INSERT INTO passages VALUES (479, 28, 'line', NULL, 1,
  '藉用白茅，无咎。',
  '藉用白茅，无咎。');
INSERT INTO passages VALUES (480, 28, 'line_image', NULL, 1,
  '藉用白茅，柔在下也。',
  '藉用白茅，柔在下也。');
INSERT INTO passages VALUES (481, 28, 'line', NULL, 2,
  '枯楊生稊，老夫得其女妻，无不利。',
  '枯杨生稊，老夫得其女妻，无不利。');
INSERT INTO passages VALUES (482, 28, 'line_image', NULL, 2,
  '老夫女妻，過以相與也。',
  '老夫女妻，过以相与也。');
INSERT INTO passages VALUES (483, 28, 'line', NULL, 3,
  '棟橈，凶。',
  '栋桡，凶。');
INSERT INTO passages VALUES (484, 28, 'line_image', NULL, 3,
  '「棟橈」之凶，不可以有輔也。',
  '“栋桡”之凶，不可以有辅也。');
INSERT INTO passages VALUES (485, 28, 'line', NULL, 4,
  '棟隆，吉。有它吝。',
  '栋隆，吉。有它吝。');
INSERT INTO passages VALUES (486, 28, 'line_image', NULL, 4,
  '「棟隆」之吉，不橈乎下也。',
  '“栋隆”之吉，不桡乎下也。');
INSERT INTO passages VALUES (487, 28, 'line', NULL, 5,
  '枯楊生華，老婦得其士夫，无咎无譽。',
  '枯杨生华，老妇得其士夫，无咎无誉。');
INSERT INTO passages VALUES (488, 28, 'line_image', NULL, 5,
  '枯楊生華，何可久也，老婦士夫，亦可醜也。',
  '枯杨生华，何可久也，老妇士夫，亦可丑也。');
INSERT INTO passages VALUES (489, 28, 'line', NULL, 6,
  '過涉滅頂，凶，无咎。',
  '过涉灭顶，凶，无咎。');
INSERT INTO passages VALUES (490, 28, 'line_image', NULL, 6,
  '「過涉」之凶，不可咎也。',
  '“过涉”之凶，不可咎也。');
INSERT INTO passages VALUES (491, 28, 'xugua', NULL, NULL,
  '不養則不可動，故受之以《大過》。',
  '不养则不可动，故受之以《大过》。');
INSERT INTO passages VALUES (492, 28, 'zagua', NULL, NULL,
  '《大過》、顛也。',
  '《大过》、颠也。');
INSERT INTO passages VALUES (493, 29, 'judgement', NULL, NULL,
  '習坎，有孚，維心亨，行有尚。',
  '习坎，有孚，维心亨，行有尚。');
INSERT INTO passages VALUES (494, 29, 'tuan', NULL, NULL,
  '《習坎》、重險也。水流而不盈。行險而不失其信。維心亨，乃以剛中也，行有尚，往有功也，天險、不可升也，地險、山川丘陵也。王公設險以守其國。險之時用大矣哉！',
  '《习坎》、重险也。水流而不盈。行险而不失其信。维心亨，乃以刚中也，行有尚，往有功也，天险、不可升也，地险、山川丘陵也。王公设险以守其国。险之时用大矣哉！');
INSERT INTO passages VALUES (495, 29, 'image', NULL, NULL,
  '水洊至，習坎。君子以常德行，習教事。',
  '水洊至，习坎。君子以常德行，习教事。');
INSERT INTO passages VALUES (496, 29, 'line', NULL, 1,
  '習坎，入于坎窞，凶。',
  '习坎，入于坎窞，凶。');
INSERT INTO passages VALUES (497, 29, 'line_image', NULL, 1,
  '習坎入坎，失道「凶」也。',
  '习坎入坎，失道“凶”也。');
INSERT INTO passages VALUES (498, 29, 'line', NULL, 2,
  '坎有險，求小得。',
  '坎有险，求小得。');
INSERT INTO passages VALUES (499, 29, 'line_image', NULL, 2,
  '求小得，未出中也。',
  '求小得，未出中也。');
INSERT INTO passages VALUES (500, 29, 'line', NULL, 3,
  '來之坎坎，險且枕，入于坎窞，勿用。',
  '来之坎坎，险且枕，入于坎窞，勿用。');
INSERT INTO passages VALUES (501, 29, 'line_image', NULL, 3,
  '來之坎坎，終无功也。',
  '来之坎坎，终无功也。');
INSERT INTO passages VALUES (502, 29, 'line', NULL, 4,
  '樽酒簋貳，用缶，納約自牖，終无咎。',
  '樽酒簋贰，用缶，纳约自牖，终无咎。');
INSERT INTO passages VALUES (503, 29, 'line_image', NULL, 4,
  '樽酒簋貳，剛柔際也。',
  '樽酒簋贰，刚柔际也。');
INSERT INTO passages VALUES (504, 29, 'line', NULL, 5,
  '坎不盈，祗既平，无咎。',
  '坎不盈，祗既平，无咎。');
INSERT INTO passages VALUES (505, 29, 'line_image', NULL, 5,
  '坎不盈，中未大也。',
  '坎不盈，中未大也。');
INSERT INTO passages VALUES (506, 29, 'line', NULL, 6,
  '係用徽纆，寘于叢棘，三歲不得，凶。',
  '系用徽纆，寘于丛棘，三岁不得，凶。');
INSERT INTO passages VALUES (507, 29, 'line_image', NULL, 6,
  '「上六」失道、「凶」「三歲」也。',
  '“上六”失道、“凶”“三岁”也。');
INSERT INTO passages VALUES (508, 29, 'xugua', NULL, NULL,
  '物不可以終過，故受之以《坎》。《坎》者、陷也。',
  '物不可以终过，故受之以《坎》。《坎》者、陷也。');
INSERT INTO passages VALUES (509, 29, 'zagua', NULL, NULL,
  '《坎》下也。',
  '《坎》下也。');
INSERT INTO passages VALUES (510, 30, 'judgement', NULL, NULL,
  '利貞，亨。畜牝牛，吉。',
  '利贞，亨。畜牝牛，吉。');
INSERT INTO passages VALUES (511, 30, 'tuan', NULL, NULL,
  '《離》、麗也。日月麗乎天，百穀草木麗乎土。重明以麗乎正，乃化成天下。柔麗乎中正，故「亨」，是以「畜牝牛吉」也。',
  '《离》、丽也。日月丽乎天，百谷草木丽乎土。重明以丽乎正，乃化成天下。柔丽乎中正，故“亨”，是以“畜牝牛吉”也。');
INSERT INTO passages VALUES (512, 30, 'image', NULL, NULL,
  '明兩作，離。大人以繼明照于四方。',
  '明两作，离。大人以继明照于四方。');
INSERT INTO passages VALUES (513, 30, 'line', NULL, 1,
  '履錯然，敬之无咎。',
  '履错然，敬之无咎。');
INSERT INTO passages VALUES (514, 30, 'line_image', NULL, 1,
  '「履錯」之敬，以辟咎也。',
  '“履错”之敬，以辟咎也。');
INSERT INTO passages VALUES (515, 30, 'line', NULL, 2,
  '黃離，元吉。',
  '黄离，元吉。');
INSERT INTO passages VALUES (516, 30, 'line_image', NULL, 2,
  '黃離元吉，得中道也。',
  '黄离元吉，得中道也。');
INSERT INTO passages VALUES (517, 30, 'line', NULL, 3,
  '日昃之離，不鼓缶而歌，則大耋之嗟，凶。',
  '日昃之离，不鼓缶而歌，则大耋之嗟，凶。');
INSERT INTO passages VALUES (518, 30, 'line_image', NULL, 3,
  '日昃之離，何可久也？',
  '日昃之离，何可久也？');
INSERT INTO passages VALUES (519, 30, 'line', NULL, 4,
  '突如其來如，焚如，死如，棄如。',
  '突如其来如，焚如，死如，弃如。');
INSERT INTO passages VALUES (520, 30, 'line_image', NULL, 4,
  '突如其來如，无所容也。',
  '突如其来如，无所容也。');
INSERT INTO passages VALUES (521, 30, 'line', NULL, 5,
  '出涕沱若，戚嗟若，吉。',
  '出涕沱若，戚嗟若，吉。');
INSERT INTO passages VALUES (522, 30, 'line_image', NULL, 5,
  '「六五」之吉，離王公也。',
  '“六五”之吉，离王公也。');
INSERT INTO passages VALUES (523, 30, 'line', NULL, 6,
  '王用出征，有嘉折首，獲匪其醜，无咎。',
  '王用出征，有嘉折首，获匪其丑，无咎。');
INSERT INTO passages VALUES (524, 30, 'line_image', NULL, 6,
  '王用出征，以正邦也。',
  '王用出征，以正邦也。');
INSERT INTO passages VALUES (525, 30, 'xugua', NULL, NULL,
  '陷必有所麗，故受之以《離》。《離》者、麗也。',
  '陷必有所丽，故受之以《离》。《离》者、丽也。');
INSERT INTO passages VALUES (526, 30, 'zagua', NULL, NULL,
  '《離》上',
  '《离》上');
INSERT INTO passages VALUES (527, 31, 'judgement', NULL, NULL,
  '亨，利貞，取女吉。',
  '亨，利贞，取女吉。');
INSERT INTO passages VALUES (528, 31, 'tuan', NULL, NULL,
  '《咸》、感也。柔上而剛下，二氣感應以相與，止而說，男下女，是以「亨利貞、取女吉」也。天地感而萬物化生，聖人感人心而天下和平。觀其所感而天地萬物之情可見矣。',
  '《咸》、感也。柔上而刚下，二气感应以相与，止而说，男下女，是以“亨利贞、取女吉”也。天地感而万物化生，圣人感人心而天下和平。观其所感而天地万物之情可见矣。');
INSERT INTO passages VALUES (529, 31, 'image', NULL, NULL,
  '山上有澤，咸。君子以虛受人。',
  '山上有泽，咸。君子以虚受人。');
INSERT INTO passages VALUES (530, 31, 'line', NULL, 1,
  '咸其拇。',
  '咸其拇。');
INSERT INTO passages VALUES (531, 31, 'line_image', NULL, 1,
  '咸其拇，志在外也。',
  '咸其拇，志在外也。');
INSERT INTO passages VALUES (532, 31, 'line', NULL, 2,
  '咸其腓，凶，居吉。',
  '咸其腓，凶，居吉。');
INSERT INTO passages VALUES (533, 31, 'line_image', NULL, 2,
  '雖凶居吉，順不害也。',
  '虽凶居吉，顺不害也。');
INSERT INTO passages VALUES (534, 31, 'line', NULL, 3,
  '咸其股，執其隨，往吝。',
  '咸其股，执其随，往吝。');
INSERT INTO passages VALUES (535, 31, 'line_image', NULL, 3,
  '咸其股，亦不處也，志在「隨」人、所「執」下也。',
  '咸其股，亦不处也，志在“随”人、所“执”下也。');
INSERT INTO passages VALUES (536, 31, 'line', NULL, 4,
  '貞吉，悔亡。憧憧往來，朋從爾思。',
  '贞吉，悔亡。憧憧往来，朋从尔思。');
INSERT INTO passages VALUES (537, 31, 'line_image', NULL, 4,
  '貞吉悔亡，未感害也，憧憧往來，未光大也。',
  '贞吉悔亡，未感害也，憧憧往来，未光大也。');
INSERT INTO passages VALUES (538, 31, 'line', NULL, 5,
  '咸其脢，无悔。',
  '咸其脢，无悔。');
INSERT INTO passages VALUES (539, 31, 'line_image', NULL, 5,
  '咸其脢，志末也。',
  '咸其脢，志末也。');
INSERT INTO passages VALUES (540, 31, 'line', NULL, 6,
  '咸其輔頰舌。',
  '咸其辅颊舌。');
INSERT INTO passages VALUES (541, 31, 'line_image', NULL, 6,
  '咸其輔頰舌，滕口說也。',
  '咸其辅颊舌，滕口说也。');
INSERT INTO passages VALUES (542, 31, 'xugua', NULL, NULL,
  '有天地然後有萬物，有萬物然後有男女，有男女然後有夫婦，有夫婦然後有父子，有父子然後有君臣，有君臣然後有上下，有上下然後禮義有所錯。',
  '有天地然后有万物，有万物然后有男女，有男女然后有夫妇，有夫妇然后有父子，有父子然后有君臣，有君臣然后有上下，有上下然后礼义有所错。');
INSERT INTO passages VALUES (543, 31, 'zagua', NULL, NULL,
  '《咸》、速也。',
  '《咸》、速也。');
INSERT INTO passages VALUES (544, 32, 'judgement', NULL, NULL,
  '亨，无咎，利貞，利有攸往。',
  '亨，无咎，利贞，利有攸往。');
INSERT INTO passages VALUES (545, 32, 'tuan', NULL, NULL,
  '《恆》、久也。剛上而柔下。雷風相與。巽而動，剛柔皆應，《恆》。恆亨无咎利貞，久於其道也。天地之道恆久而不已也。利有攸往，終則有始也。日月得天而能久照，四時變化而能久成。聖人久於其道而天下化成。觀其所恆而天地萬物之情可見矣。',
  '《恒》、久也。刚上而柔下。雷风相与。巽而动，刚柔皆应，《恒》。恒亨无咎利贞，久于其道也。天地之道恒久而不已也。利有攸往，终则有始也。日月得天而能久照，四时变化而能久成。圣人久于其道而天下化成。观其所恒而天地万物之情可见矣。');
INSERT INTO passages VALUES (546, 32, 'image', NULL, NULL,
  '雷風，恆。君子以立不易方。',
  '雷风，恒。君子以立不易方。');
INSERT INTO passages VALUES (547, 32, 'line', NULL, 1,
  '浚恆，貞凶，无攸利。',
  '浚恒，贞凶，无攸利。');
INSERT INTO passages VALUES (548, 32, 'line_image', NULL, 1,
  '「浚恆」之凶，始求深也。',
  '“浚恒”之凶，始求深也。');
INSERT INTO passages VALUES (549, 32, 'line', NULL, 2,
  '悔亡。',
  '悔亡。');
INSERT INTO passages VALUES (550, 32, 'line_image', NULL, 2,
  '九二悔亡，能久中也。',
  '九二悔亡，能久中也。');
INSERT INTO passages VALUES (551, 32, 'line', NULL, 3,
  '不恆其德，或承之羞，貞吝。',
  '不恒其德，或承之羞，贞吝。');
INSERT INTO passages VALUES (552, 32, 'line_image', NULL, 3,
  '不恆其德，无所容也。',
  '不恒其德，无所容也。');
INSERT INTO passages VALUES (553, 32, 'line', NULL, 4,
  '田无禽。',
  '田无禽。');
INSERT INTO passages VALUES (554, 32, 'line_image', NULL, 4,
  '久非其位，安得「禽」也。',
  '久非其位，安得“禽”也。');
INSERT INTO passages VALUES (555, 32, 'line', NULL, 5,
  '恆其德，貞，婦人吉，夫子凶。',
  '恒其德，贞，妇人吉，夫子凶。');
INSERT INTO passages VALUES (556, 32, 'line_image', NULL, 5,
  '婦人貞吉，從一而終也。「夫子」制義、從婦「凶」也。',
  '妇人贞吉，从一而终也。“夫子”制义、从妇“凶”也。');
INSERT INTO passages VALUES (557, 32, 'line', NULL, 6,
  '振恆，凶。',
  '振恒，凶。');
INSERT INTO passages VALUES (558, 32, 'line_image', NULL, 6,
  '「振恆」在上、大无功也。',
  '“振恒”在上、大无功也。');
INSERT INTO passages VALUES (559, 32, 'xugua', NULL, NULL,
  '夫婦之道不可以不久也，故受之以《恆》。《恆》者、久也。',
  '夫妇之道不可以不久也，故受之以《恒》。《恒》者、久也。');
INSERT INTO passages VALUES (560, 32, 'zagua', NULL, NULL,
  '《恆》、久也。',
  '《恒》、久也。');
INSERT INTO passages VALUES (561, 33, 'judgement', NULL, NULL,
  '亨，小利貞。',
  '亨，小利贞。');
INSERT INTO passages VALUES (562, 33, 'tuan', NULL, NULL,
  '《遯》「亨」，遯而亨也。剛當位而應，與時行也。小利貞，浸而長也。《遯》之時義大矣哉！',
  '《遯》“亨”，遯而亨也。刚当位而应，与时行也。小利贞，浸而长也。《遯》之时义大矣哉！');
INSERT INTO passages VALUES (563, 33, 'image', NULL, NULL,
  '天下有山，遁。君子以遠小人，不惡而嚴。',
  '天下有山，遁。君子以远小人，不恶而严。');
INSERT INTO passages VALUES (564, 33, 'line', NULL, 1,
  '遁尾，厲，勿用有攸往。',
  '遁尾，厉，勿用有攸往。');
INSERT INTO passages VALUES (565, 33, 'line_image', NULL, 1,
  '「遁尾」之厲，不往何災也？',
  '“遁尾”之厉，不往何灾也？');
INSERT INTO passages VALUES (566, 33, 'line', NULL, 2,
  '執之用黃牛之革，莫之勝說。',
  '执之用黄牛之革，莫之胜说。');
INSERT INTO passages VALUES (567, 33, 'line_image', NULL, 2,
  '執用黃牛，固志也。',
  '执用黄牛，固志也。');
INSERT INTO passages VALUES (568, 33, 'line', NULL, 3,
  '係遁，有疾厲，畜臣妾吉。',
  '系遁，有疾厉，畜臣妾吉。');
INSERT INTO passages VALUES (569, 33, 'line_image', NULL, 3,
  '「係遁」之厲，有疾憊也，畜臣妾吉，不可大事也。',
  '“系遁”之厉，有疾惫也，畜臣妾吉，不可大事也。');
INSERT INTO passages VALUES (570, 33, 'line', NULL, 4,
  '好遁，君子吉，小人否。',
  '好遁，君子吉，小人否。');
INSERT INTO passages VALUES (571, 33, 'line_image', NULL, 4,
  '「君子好遁、小人否」也。',
  '“君子好遁、小人否”也。');
INSERT INTO passages VALUES (572, 33, 'line', NULL, 5,
  '嘉遁，貞吉。',
  '嘉遁，贞吉。');
INSERT INTO passages VALUES (573, 33, 'line_image', NULL, 5,
  '嘉遁貞吉，以正志也。',
  '嘉遁贞吉，以正志也。');
INSERT INTO passages VALUES (574, 33, 'line', NULL, 6,
  '肥遁，无不利。',
  '肥遁，无不利。');
INSERT INTO passages VALUES (575, 33, 'line_image', NULL, 6,
  '肥遁无不利，无所疑也。',
  '肥遁无不利，无所疑也。');
INSERT INTO passages VALUES (576, 33, 'xugua', NULL, NULL,
  '物不可以久居其所，故受之以《遯》。《遯》者、退也。',
  '物不可以久居其所，故受之以《遯》。《遯》者、退也。');
INSERT INTO passages VALUES (577, 33, 'zagua', NULL, NULL,
  '《遯》則退也。',
  '《遯》则退也。');
INSERT INTO passages VALUES (578, 34, 'judgement', NULL, NULL,
  '利貞。',
  '利贞。');
INSERT INTO passages VALUES (579, 34, 'tuan', NULL, NULL,
  '《大壯》、大者壯也。剛以動，故壯。《大壯》「利貞」，大者、正也。正大而天地之情可見矣。',
  '《大壮》、大者壮也。刚以动，故壮。《大壮》“利贞”，大者、正也。正大而天地之情可见矣。');
INSERT INTO passages VALUES (580, 34, 'image', NULL, NULL,
  '雷在天上，大壯。君子以非禮弗履。',
  '雷在天上，大壮。君子以非礼弗履。');
INSERT INTO passages VALUES (581, 34, 'line', NULL, 1,
  '壯于趾，征凶，有孚。',
  '壮于趾，征凶，有孚。');
INSERT INTO passages VALUES (582, 34, 'line_image', NULL, 1,
  '壯于趾，其「孚」窮也。',
  '壮于趾，其“孚”穷也。');
INSERT INTO passages VALUES (583, 34, 'line', NULL, 2,
  '貞吉。',
  '贞吉。');
INSERT INTO passages VALUES (584, 34, 'line_image', NULL, 2,
  '九二貞吉，以中也。',
  '九二贞吉，以中也。');
INSERT INTO passages VALUES (585, 34, 'line', NULL, 3,
  '小人用壯，君子用罔，貞厲。羝羊觸藩，羸其角。',
  '小人用壮，君子用罔，贞厉。羝羊触藩，羸其角。');
INSERT INTO passages VALUES (586, 34, 'line_image', NULL, 3,
  '「小人用壯、君子罔」也。',
  '“小人用壮、君子罔”也。');
INSERT INTO passages VALUES (587, 34, 'line', NULL, 4,
  '貞吉，悔亡。藩決不羸，壯于大輿之輹。',
  '贞吉，悔亡。藩决不羸，壮于大舆之輹。');
INSERT INTO passages VALUES (588, 34, 'line_image', NULL, 4,
  '藩決不羸，尚往也。',
  '藩决不羸，尚往也。');
INSERT INTO passages VALUES (589, 34, 'line', NULL, 5,
  '喪羊于易，无悔。',
  '丧羊于易，无悔。');
INSERT INTO passages VALUES (590, 34, 'line_image', NULL, 5,
  '喪羊于易，位不當也。',
  '丧羊于易，位不当也。');
INSERT INTO passages VALUES (591, 34, 'line', NULL, 6,
  '羝羊觸藩，不能退，不能遂，无攸利，艱則吉。',
  '羝羊触藩，不能退，不能遂，无攸利，艰则吉。');
INSERT INTO passages VALUES (592, 34, 'line_image', NULL, 6,
  '不能退、不能遂，不詳也，艱則吉，咎不長也。',
  '不能退、不能遂，不详也，艰则吉，咎不长也。');
INSERT INTO passages VALUES (593, 34, 'xugua', NULL, NULL,
  '物不可以終遯，故受之以《大壯》。',
  '物不可以终遯，故受之以《大壮》。');
INSERT INTO passages VALUES (594, 34, 'zagua', NULL, NULL,
  '《大壯》則止',
  '《大壮》则止');
INSERT INTO passages VALUES (595, 35, 'judgement', NULL, NULL,
  '康侯用錫馬蕃庶，晝日三接。',
  '康侯用锡马蕃庶，昼日三接。');
INSERT INTO passages VALUES (596, 35, 'tuan', NULL, NULL,
  '《晉》、進也。明出地上。順而麗乎大明，柔進而上行，是以「康侯」用「錫馬蕃庶晝日三接」也。',
  '《晋》、进也。明出地上。顺而丽乎大明，柔进而上行，是以“康侯”用“锡马蕃庶昼日三接”也。');
INSERT INTO passages VALUES (597, 35, 'image', NULL, NULL,
  '明出地上，晉。君子以自昭明德。',
  '明出地上，晋。君子以自昭明德。');
INSERT INTO passages VALUES (598, 35, 'line', NULL, 1,
  '晉如，摧如，貞吉。罔孚，裕无咎。',
  '晋如，摧如，贞吉。罔孚，裕无咎。');
INSERT INTO passages VALUES (599, 35, 'line_image', NULL, 1,
  '晉如摧如，獨行正也，裕无咎，未受命也。',
  '晋如摧如，独行正也，裕无咎，未受命也。');
INSERT INTO passages VALUES (600, 35, 'line', NULL, 2,
  '晉如，愁如，貞吉。受茲介福，于其王母。',
  '晋如，愁如，贞吉。受兹介福，于其王母。');
INSERT INTO passages VALUES (601, 35, 'line_image', NULL, 2,
  '受茲介福，以中正也。',
  '受兹介福，以中正也。');
INSERT INTO passages VALUES (602, 35, 'line', NULL, 3,
  '眾允，悔亡。',
  '众允，悔亡。');
INSERT INTO passages VALUES (603, 35, 'line_image', NULL, 3,
  '「眾允」之、志上行也。',
  '“众允”之、志上行也。');
INSERT INTO passages VALUES (604, 35, 'line', NULL, 4,
  '晉如鼫鼠，貞厲。',
  '晋如鼫鼠，贞厉。');
INSERT INTO passages VALUES (605, 35, 'line_image', NULL, 4,
  '鼫鼠貞厲，位不當也。',
  '鼫鼠贞厉，位不当也。');
INSERT INTO passages VALUES (606, 35, 'line', NULL, 5,
  '悔亡，失得勿恤，往吉，无不利。',
  '悔亡，失得勿恤，往吉，无不利。');
INSERT INTO passages VALUES (607, 35, 'line_image', NULL, 5,
  '失得勿恤，往有慶也。',
  '失得勿恤，往有庆也。');
INSERT INTO passages VALUES (608, 35, 'line', NULL, 6,
  '晉其角，維用伐邑，厲吉，无咎，貞吝。',
  '晋其角，维用伐邑，厉吉，无咎，贞吝。');
INSERT INTO passages VALUES (609, 35, 'line_image', NULL, 6,
  '維用伐邑，道未光也。',
  '维用伐邑，道未光也。');
INSERT INTO passages VALUES (610, 35, 'xugua', NULL, NULL,
  '物不可以終壯，故受之以《晉》。《晉》者、進也。',
  '物不可以终壮，故受之以《晋》。《晋》者、进也。');
INSERT INTO passages VALUES (611, 35, 'zagua', NULL, NULL,
  '《晉》、晝也。',
  '《晋》、昼也。');
INSERT INTO passages VALUES (612, 36, 'judgement', NULL, NULL,
  '利艱貞。',
  '利艰贞。');
INSERT INTO passages VALUES (613, 36, 'tuan', NULL, NULL,
  '明入地中，《明夷》。內文明而外柔順，以蒙大難，文王以之。利艱貞，晦其明也，內難而能正其志，箕子以之。',
  '明入地中，《明夷》。内文明而外柔顺，以蒙大难，文王以之。利艰贞，晦其明也，内难而能正其志，箕子以之。');
INSERT INTO passages VALUES (614, 36, 'image', NULL, NULL,
  '明入地中，明夷。君子以莅眾，用晦而明。',
  '明入地中，明夷。君子以莅众，用晦而明。');
INSERT INTO passages VALUES (615, 36, 'line', NULL, 1,
  '明夷于飛，垂其翼。君子于行，三日不食。有攸往，主人有言。',
  '明夷于飞，垂其翼。君子于行，三日不食。有攸往，主人有言。');
INSERT INTO passages VALUES (616, 36, 'line_image', NULL, 1,
  '君子于行，義「不食」也。',
  '君子于行，义“不食”也。');
INSERT INTO passages VALUES (617, 36, 'line', NULL, 2,
  '明夷，夷于左股，用拯馬壯，吉。',
  '明夷，夷于左股，用拯马壮，吉。');
INSERT INTO passages VALUES (618, 36, 'line_image', NULL, 2,
  '「六二」之吉，順以則也。',
  '“六二”之吉，顺以则也。');
INSERT INTO passages VALUES (619, 36, 'line', NULL, 3,
  '明夷于南狩，得其大首，不可疾貞。',
  '明夷于南狩，得其大首，不可疾贞。');
INSERT INTO passages VALUES (620, 36, 'line_image', NULL, 3,
  '「南狩」之志、乃大得也。',
  '“南狩”之志、乃大得也。');
INSERT INTO passages VALUES (621, 36, 'line', NULL, 4,
  '入于左腹，獲明夷之心，于出門庭。',
  '入于左腹，获明夷之心，于出门庭。');
INSERT INTO passages VALUES (622, 36, 'line_image', NULL, 4,
  '入于左腹，獲心意也。',
  '入于左腹，获心意也。');
INSERT INTO passages VALUES (623, 36, 'line', NULL, 5,
  '箕子之明夷，利貞。',
  '箕子之明夷，利贞。');
INSERT INTO passages VALUES (624, 36, 'line_image', NULL, 5,
  '「箕子」之貞，「明」不可息也。',
  '“箕子”之贞，“明”不可息也。');
INSERT INTO passages VALUES (625, 36, 'line', NULL, 6,
  '不明晦，初登于天，後入于地。',
  '不明晦，初登于天，后入于地。');
INSERT INTO passages VALUES (626, 36, 'line_image', NULL, 6,
  '初登于天，照四國也，後入于地，失則也。',
  '初登于天，照四国也，后入于地，失则也。');
INSERT INTO passages VALUES (627, 36, 'xugua', NULL, NULL,
  '進必有所傷，故受之以《明夷》。夷者、傷也。',
  '进必有所伤，故受之以《明夷》。夷者、伤也。');
INSERT INTO passages VALUES (628, 36, 'zagua', NULL, NULL,
  '《明夷》、誅也。',
  '《明夷》、诛也。');
INSERT INTO passages VALUES (629, 37, 'judgement', NULL, NULL,
  '利女貞。',
  '利女贞。');
INSERT INTO passages VALUES (630, 37, 'tuan', NULL, NULL,
  '《家人》，女正位乎內，男正位乎外。男女正，天地之大義也。家人有嚴君焉，父母之謂也。父父、子子、兄兄、弟弟、夫夫、婦婦而家道正，正家而天下定矣。',
  '《家人》，女正位乎内，男正位乎外。男女正，天地之大义也。家人有严君焉，父母之谓也。父父、子子、兄兄、弟弟、夫夫、妇妇而家道正，正家而天下定矣。');
INSERT INTO passages VALUES (631, 37, 'image', NULL, NULL,
  '風自火出，家人。君子以言有物，而行有恆。',
  '风自火出，家人。君子以言有物，而行有恒。');
INSERT INTO passages VALUES (632, 37, 'line', NULL, 1,
  '閑有家，悔亡。',
  '闲有家，悔亡。');
INSERT INTO passages VALUES (633, 37, 'line_image', NULL, 1,
  '閑有家，志未變也。',
  '闲有家，志未变也。');
INSERT INTO passages VALUES (634, 37, 'line', NULL, 2,
  '无攸遂，在中饋，貞吉。',
  '无攸遂，在中馈，贞吉。');
INSERT INTO passages VALUES (635, 37, 'line_image', NULL, 2,
  '「六二」之吉，順以巽也。',
  '“六二”之吉，顺以巽也。');
INSERT INTO passages VALUES (636, 37, 'line', NULL, 3,
  '家人嗃嗃，悔厲吉；婦子嘻嘻，終吝。',
  '家人嗃嗃，悔厉吉；妇子嘻嘻，终吝。');
INSERT INTO passages VALUES (637, 37, 'line_image', NULL, 3,
  '家人嗃嗃，未失也，婦子嘻嘻，失家節也。',
  '家人嗃嗃，未失也，妇子嘻嘻，失家节也。');
INSERT INTO passages VALUES (638, 37, 'line', NULL, 4,
  '富家，大吉。',
  '富家，大吉。');
INSERT INTO passages VALUES (639, 37, 'line_image', NULL, 4,
  '富家大吉，順在位也。',
  '富家大吉，顺在位也。');
INSERT INTO passages VALUES (640, 37, 'line', NULL, 5,
  '王假有家，勿恤，吉。',
  '王假有家，勿恤，吉。');
INSERT INTO passages VALUES (641, 37, 'line_image', NULL, 5,
  '王假有家，交相愛也。',
  '王假有家，交相爱也。');
INSERT INTO passages VALUES (642, 37, 'line', NULL, 6,
  '有孚威如，終吉。',
  '有孚威如，终吉。');
INSERT INTO passages VALUES (643, 37, 'line_image', NULL, 6,
  '「威如」之吉，反身之謂也。',
  '“威如”之吉，反身之谓也。');
INSERT INTO passages VALUES (644, 37, 'xugua', NULL, NULL,
  '傷於外者必反於家，故受之以《家人》。',
  '伤于外者必反于家，故受之以《家人》。');
INSERT INTO passages VALUES (645, 37, 'zagua', NULL, NULL,
  '《家人》、內也。',
  '《家人》、内也。');
INSERT INTO passages VALUES (646, 38, 'judgement', NULL, NULL,
  '小事吉。',
  '小事吉。');
INSERT INTO passages VALUES (647, 38, 'tuan', NULL, NULL,
  '《睽》、火動而上，澤動而下。二女同居，其志不同行。說而麗乎明，柔進而上行，得中而應乎剛，是以「小事吉」。天地睽而其事同也。男女睽而其志通也。萬物睽而其事類也，睽之時用大矣哉！',
  '《睽》、火动而上，泽动而下。二女同居，其志不同行。说而丽乎明，柔进而上行，得中而应乎刚，是以“小事吉”。天地睽而其事同也。男女睽而其志通也。万物睽而其事类也，睽之时用大矣哉！');
INSERT INTO passages VALUES (648, 38, 'image', NULL, NULL,
  '上火下澤，睽。君子以同而異。',
  '上火下泽，睽。君子以同而异。');
INSERT INTO passages VALUES (649, 38, 'line', NULL, 1,
  '悔亡，喪馬勿逐，自復。見惡人无咎。',
  '悔亡，丧马勿逐，自复。见恶人无咎。');
INSERT INTO passages VALUES (650, 38, 'line_image', NULL, 1,
  '見惡人，以辟「咎」也。',
  '见恶人，以辟“咎”也。');
INSERT INTO passages VALUES (651, 38, 'line', NULL, 2,
  '遇主于巷，无咎。',
  '遇主于巷，无咎。');
INSERT INTO passages VALUES (652, 38, 'line_image', NULL, 2,
  '遇主于巷，未失道也。',
  '遇主于巷，未失道也。');
INSERT INTO passages VALUES (653, 38, 'line', NULL, 3,
  '見輿曳，其牛掣，其人天且劓，无初有終。',
  '见舆曳，其牛掣，其人天且劓，无初有终。');
INSERT INTO passages VALUES (654, 38, 'line_image', NULL, 3,
  '見輿曳，位不當也，无初有終，遇剛也。',
  '见舆曳，位不当也，无初有终，遇刚也。');
INSERT INTO passages VALUES (655, 38, 'line', NULL, 4,
  '睽孤，遇元夫，交孚，厲无咎。',
  '睽孤，遇元夫，交孚，厉无咎。');
INSERT INTO passages VALUES (656, 38, 'line_image', NULL, 4,
  '交孚无咎，志行也。',
  '交孚无咎，志行也。');
INSERT INTO passages VALUES (657, 38, 'line', NULL, 5,
  '悔亡，厥宗噬膚，往何咎？',
  '悔亡，厥宗噬肤，往何咎？');
INSERT INTO passages VALUES (658, 38, 'line_image', NULL, 5,
  '厥宗噬膚，「往」有慶也。',
  '厥宗噬肤，“往”有庆也。');
INSERT INTO passages VALUES (659, 38, 'line', NULL, 6,
  '睽孤，見豕負塗，載鬼一車，先張之弧，後說之弧，匪寇婚媾，往遇雨則吉。',
  '睽孤，见豕负涂，载鬼一车，先张之弧，后说之弧，匪寇婚媾，往遇雨则吉。');
INSERT INTO passages VALUES (660, 38, 'line_image', NULL, 6,
  '「遇雨」之吉，群疑亡也。',
  '“遇雨”之吉，群疑亡也。');
INSERT INTO passages VALUES (661, 38, 'xugua', NULL, NULL,
  '家道窮必乖，故受之以《睽》。《睽》者、乖也。',
  '家道穷必乖，故受之以《睽》。《睽》者、乖也。');
INSERT INTO passages VALUES (662, 38, 'zagua', NULL, NULL,
  '《睽》、外也。',
  '《睽》、外也。');
INSERT INTO passages VALUES (663, 39, 'judgement', NULL, NULL,
  '利西南，不利東北。利見大人，貞吉。',
  '利西南，不利东北。利见大人，贞吉。');
INSERT INTO passages VALUES (664, 39, 'tuan', NULL, NULL,
  '《蹇》、難也，險在前也。見險而能止，知矣哉！《蹇》、「利西南」，往得中也，不利東北，其道窮也，利見大人，往有功也，當位貞吉，以正邦也。《蹇》之時用大矣哉！',
  '《蹇》、难也，险在前也。见险而能止，知矣哉！《蹇》、“利西南”，往得中也，不利东北，其道穷也，利见大人，往有功也，当位贞吉，以正邦也。《蹇》之时用大矣哉！');
INSERT INTO passages VALUES (665, 39, 'image', NULL, NULL,
  '山上有水，蹇。君子以反身修德。',
  '山上有水，蹇。君子以反身修德。');
INSERT INTO passages VALUES (666, 39, 'line', NULL, 1,
  '往蹇，來譽。',
  '往蹇，来誉。');
INSERT INTO passages VALUES (667, 39, 'line_image', NULL, 1,
  '往蹇來譽，宜待也。',
  '往蹇来誉，宜待也。');
INSERT INTO passages VALUES (668, 39, 'line', NULL, 2,
  '王臣蹇蹇，匪躬之故。',
  '王臣蹇蹇，匪躬之故。');
INSERT INTO passages VALUES (669, 39, 'line_image', NULL, 2,
  '王臣蹇蹇，終无尤也。',
  '王臣蹇蹇，终无尤也。');
INSERT INTO passages VALUES (670, 39, 'line', NULL, 3,
  '往蹇，來反。',
  '往蹇，来反。');
INSERT INTO passages VALUES (671, 39, 'line_image', NULL, 3,
  '往蹇來反，內喜之也。',
  '往蹇来反，内喜之也。');
INSERT INTO passages VALUES (672, 39, 'line', NULL, 4,
  '往蹇，來連。',
  '往蹇，来连。');
INSERT INTO passages VALUES (673, 39, 'line_image', NULL, 4,
  '往蹇來連，當位實也。',
  '往蹇来连，当位实也。');
INSERT INTO passages VALUES (674, 39, 'line', NULL, 5,
  '大蹇，朋來。',
  '大蹇，朋来。');
INSERT INTO passages VALUES (675, 39, 'line_image', NULL, 5,
  '大蹇朋來，以中節也。',
  '大蹇朋来，以中节也。');
INSERT INTO passages VALUES (676, 39, 'line', NULL, 6,
  '往蹇，來碩，吉。利見大人。',
  '往蹇，来硕，吉。利见大人。');
INSERT INTO passages VALUES (677, 39, 'line_image', NULL, 6,
  '往蹇來碩，志在內也，利見大人，以從貴也。',
  '往蹇来硕，志在内也，利见大人，以从贵也。');
INSERT INTO passages VALUES (678, 39, 'xugua', NULL, NULL,
  '乖必有難，故受之以《蹇》。《蹇》者、難也。',
  '乖必有难，故受之以《蹇》。《蹇》者、难也。');
INSERT INTO passages VALUES (679, 39, 'zagua', NULL, NULL,
  '《蹇》、難也。',
  '《蹇》、难也。');
INSERT INTO passages VALUES (680, 40, 'judgement', NULL, NULL,
  '利西南，无所往，其來復吉。有攸往，夙吉。',
  '利西南，无所往，其来复吉。有攸往，夙吉。');
INSERT INTO passages VALUES (681, 40, 'tuan', NULL, NULL,
  '《解》、險以動，動而免乎險，《解》。《解》利西南，往得眾也，其來復吉，乃得中也。有攸往夙吉，往有功也。天地解而雷雨作，雷雨作而百果草木皆甲坼。《解》之時大矣哉！',
  '《解》、险以动，动而免乎险，《解》。《解》利西南，往得众也，其来复吉，乃得中也。有攸往夙吉，往有功也。天地解而雷雨作，雷雨作而百果草木皆甲坼。《解》之时大矣哉！');
INSERT INTO passages VALUES (682, 40, 'image', NULL, NULL,
  '雷雨作，解。君子以赦過宥罪。',
  '雷雨作，解。君子以赦过宥罪。');
INSERT INTO passages VALUES (683, 40, 'line', NULL, 1,
  '无咎。',
  '无咎。');
INSERT INTO passages VALUES (684, 40, 'line_image', NULL, 1,
  '剛柔之際，義「无咎」也。',
  '刚柔之际，义“无咎”也。');
INSERT INTO passages VALUES (685, 40, 'line', NULL, 2,
  '田獲三狐，得黃矢，貞吉。',
  '田获三狐，得黄矢，贞吉。');
INSERT INTO passages VALUES (686, 40, 'line_image', NULL, 2,
  '九二貞吉，得中道也。',
  '九二贞吉，得中道也。');
INSERT INTO passages VALUES (687, 40, 'line', NULL, 3,
  '負且乘，致寇至，貞吝。',
  '负且乘，致寇至，贞吝。');
INSERT INTO passages VALUES (688, 40, 'line_image', NULL, 3,
  '負且乘，亦可醜也。自我致戎，又誰咎也？',
  '负且乘，亦可丑也。自我致戎，又谁咎也？');
INSERT INTO passages VALUES (689, 40, 'line', NULL, 4,
  '解而拇，朋至斯孚。',
  '解而拇，朋至斯孚。');
INSERT INTO passages VALUES (690, 40, 'line_image', NULL, 4,
  '解而拇，未當位也。',
  '解而拇，未当位也。');
INSERT INTO passages VALUES (691, 40, 'line', NULL, 5,
  '君子維有解，吉，有孚于小人。',
  '君子维有解，吉，有孚于小人。');
INSERT INTO passages VALUES (692, 40, 'line_image', NULL, 5,
  '君子有解，「小人」退也。',
  '君子有解，“小人”退也。');
INSERT INTO passages VALUES (693, 40, 'line', NULL, 6,
  '公用射隼于高墉之上，獲之，无不利。',
  '公用射隼于高墉之上，获之，无不利。');
INSERT INTO passages VALUES (694, 40, 'line_image', NULL, 6,
  '公用射隼，以解悖也。',
  '公用射隼，以解悖也。');
INSERT INTO passages VALUES (695, 40, 'xugua', NULL, NULL,
  '物不可以終難，故受之以《解》。《解》者、緩也。',
  '物不可以终难，故受之以《解》。《解》者、缓也。');
INSERT INTO passages VALUES (696, 40, 'zagua', NULL, NULL,
  '《解》、緩也。',
  '《解》、缓也。');
INSERT INTO passages VALUES (697, 41, 'judgement', NULL, NULL,
  '有孚，元吉，无咎，可貞，利有攸往。曷之用？二簋可用享。',
  '有孚，元吉，无咎，可贞，利有攸往。曷之用？二簋可用享。');
INSERT INTO passages VALUES (698, 41, 'tuan', NULL, NULL,
  '《損》、損下益上，其道上行。損而「有孚」，「元吉、无咎、可貞、利有攸往、曷之用二簋、可用享」，二簋應有時。損剛益柔有時，損益盈虛，與時偕行。',
  '《损》、损下益上，其道上行。损而“有孚”，“元吉、无咎、可贞、利有攸往、曷之用二簋、可用享”，二簋应有时。损刚益柔有时，损益盈虚，与时偕行。');
INSERT INTO passages VALUES (699, 41, 'image', NULL, NULL,
  '山下有澤，損。君子以懲忿窒欲。',
  '山下有泽，损。君子以惩忿窒欲。');
INSERT INTO passages VALUES (700, 41, 'line', NULL, 1,
  '已事遄往，无咎，酌損之。',
  '已事遄往，无咎，酌损之。');
INSERT INTO passages VALUES (701, 41, 'line_image', NULL, 1,
  '已事遄往，尚合志也。',
  '已事遄往，尚合志也。');
INSERT INTO passages VALUES (702, 41, 'line', NULL, 2,
  '利貞，征凶，弗損，益之。',
  '利贞，征凶，弗损，益之。');
INSERT INTO passages VALUES (703, 41, 'line_image', NULL, 2,
  '九二利貞，中以為志也。',
  '九二利贞，中以为志也。');
INSERT INTO passages VALUES (704, 41, 'line', NULL, 3,
  '三人行，則損一人；一人行，則得其友。',
  '三人行，则损一人；一人行，则得其友。');
INSERT INTO passages VALUES (705, 41, 'line_image', NULL, 3,
  '一人行，「三」則疑也。',
  '一人行，“三”则疑也。');
INSERT INTO passages VALUES (706, 41, 'line', NULL, 4,
  '損其疾，使遄有喜，无咎。',
  '损其疾，使遄有喜，无咎。');
INSERT INTO passages VALUES (707, 41, 'line_image', NULL, 4,
  '損其疾，亦可「喜」也。',
  '损其疾，亦可“喜”也。');
INSERT INTO passages VALUES (708, 41, 'line', NULL, 5,
  '或益之，十朋之龜弗克違，元吉。',
  '或益之，十朋之龟弗克违，元吉。');
INSERT INTO passages VALUES (709, 41, 'line_image', NULL, 5,
  '六五元吉，自上祐也。',
  '六五元吉，自上祐也。');
INSERT INTO passages VALUES (710, 41, 'line', NULL, 6,
  '弗損，益之，无咎，貞吉，利有攸往，得臣无家。',
  '弗损，益之，无咎，贞吉，利有攸往，得臣无家。');
INSERT INTO passages VALUES (711, 41, 'line_image', NULL, 6,
  '弗損、益之，大得志也。',
  '弗损、益之，大得志也。');
INSERT INTO passages VALUES (712, 41, 'xugua', NULL, NULL,
  '緩必有所失，故受之以《損》。',
  '缓必有所失，故受之以《损》。');
INSERT INTO passages VALUES (713, 41, 'zagua', NULL, NULL,
  '《損》《益》、盛衰之始也。',
  '《损》《益》、盛衰之始也。');
INSERT INTO passages VALUES (714, 42, 'judgement', NULL, NULL,
  '利有攸往，利涉大川。',
  '利有攸往，利涉大川。');
INSERT INTO passages VALUES (715, 42, 'tuan', NULL, NULL,
  '《益》、損上益下，民說无疆。自上下下，其道大光。利有攸往，中正有慶，利涉大川，木道乃行。《益》動而巽，日進无疆。天施地生，其益无方。凡益之道，與時偕行。',
  '《益》、损上益下，民说无疆。自上下下，其道大光。利有攸往，中正有庆，利涉大川，木道乃行。《益》动而巽，日进无疆。天施地生，其益无方。凡益之道，与时偕行。');
INSERT INTO passages VALUES (716, 42, 'image', NULL, NULL,
  '風雷，益。君子以見善則遷，有過則改。',
  '风雷，益。君子以见善则迁，有过则改。');
INSERT INTO passages VALUES (717, 42, 'line', NULL, 1,
  '利用為大作，元吉，无咎。',
  '利用为大作，元吉，无咎。');
INSERT INTO passages VALUES (718, 42, 'line_image', NULL, 1,
  '元吉无咎，下不厚事也。',
  '元吉无咎，下不厚事也。');
INSERT INTO passages VALUES (719, 42, 'line', NULL, 2,
  '或益之，十朋之龜弗克違，永貞吉。王用享于帝，吉。',
  '或益之，十朋之龟弗克违，永贞吉。王用享于帝，吉。');
INSERT INTO passages VALUES (720, 42, 'line_image', NULL, 2,
  '或益之，自外來也。',
  '或益之，自外来也。');
INSERT INTO passages VALUES (721, 42, 'line', NULL, 3,
  '益之用凶事，无咎。有孚中行，告公用圭。',
  '益之用凶事，无咎。有孚中行，告公用圭。');
INSERT INTO passages VALUES (722, 42, 'line_image', NULL, 3,
  '益用凶事，固有之也。',
  '益用凶事，固有之也。');
INSERT INTO passages VALUES (723, 42, 'line', NULL, 4,
  '中行，告公從，利用為依遷國。',
  '中行，告公从，利用为依迁国。');
INSERT INTO passages VALUES (724, 42, 'line_image', NULL, 4,
  '告公從，以益志也。',
  '告公从，以益志也。');
INSERT INTO passages VALUES (725, 42, 'line', NULL, 5,
  '有孚惠心，勿問元吉。有孚惠我德。',
  '有孚惠心，勿问元吉。有孚惠我德。');
INSERT INTO passages VALUES (726, 42, 'line_image', NULL, 5,
  '有孚惠心，「勿問」之矣，惠我德，大得志也。',
  '有孚惠心，“勿问”之矣，惠我德，大得志也。');
INSERT INTO passages VALUES (727, 42, 'line', NULL, 6,
  '莫益之，或擊之，立心勿恆，凶。',
  '莫益之，或击之，立心勿恒，凶。');
INSERT INTO passages VALUES (728, 42, 'line_image', NULL, 6,
  '莫益之，偏辭也，或擊之，自外來也。',
  '莫益之，偏辞也，或击之，自外来也。');
INSERT INTO passages VALUES (729, 42, 'xugua', NULL, NULL,
  '損而不已必益，故受之以《益》。',
  '损而不已必益，故受之以《益》。');
INSERT INTO passages VALUES (730, 42, 'zagua', NULL, NULL,
  '《損》《益》、盛衰之始也。',
  '《损》《益》、盛衰之始也。');
INSERT INTO passages VALUES (731, 43, 'judgement', NULL, NULL,
  '揚于王庭，孚號有厲，告自邑，不利即戎，利有攸往。',
  '扬于王庭，孚号有厉，告自邑，不利即戎，利有攸往。');
INSERT INTO passages VALUES (732, 43, 'tuan', NULL, NULL,
  '《夬》、決也，剛決柔也。健而說，決而和。揚于王庭，柔乘五剛也，孚號有厲，其危乃光也。告自邑不利即戎，所尚乃窮也，利有攸往，剛長乃終也。',
  '《夬》、决也，刚决柔也。健而说，决而和。扬于王庭，柔乘五刚也，孚号有厉，其危乃光也。告自邑不利即戎，所尚乃穷也，利有攸往，刚长乃终也。');
INSERT INTO passages VALUES (733, 43, 'image', NULL, NULL,
  '澤上於天，夬。君子以施祿及下，居德則忌。',
  '泽上于天，夬。君子以施禄及下，居德则忌。');
INSERT INTO passages VALUES (734, 43, 'line', NULL, 1,
  '壯于前趾，往不勝為咎。',
  '壮于前趾，往不胜为咎。');
INSERT INTO passages VALUES (735, 43, 'line_image', NULL, 1,
  '「不勝」而往，「咎」也。',
  '“不胜”而往，“咎”也。');
INSERT INTO passages VALUES (736, 43, 'line', NULL, 2,
  '惕號，莫夜有戎，勿恤。',
  '惕号，莫夜有戎，勿恤。');
INSERT INTO passages VALUES (737, 43, 'line_image', NULL, 2,
  '有戎勿恤，得中道也。',
  '有戎勿恤，得中道也。');
INSERT INTO passages VALUES (738, 43, 'line', NULL, 3,
  '壯于頄，有凶。君子夬夬，獨行遇雨，若濡有慍，无咎。',
  '壮于頄，有凶。君子夬夬，独行遇雨，若濡有愠，无咎。');
INSERT INTO passages VALUES (739, 43, 'line_image', NULL, 3,
  '君子夬夬，終「无咎」也。',
  '君子夬夬，终“无咎”也。');
INSERT INTO passages VALUES (740, 43, 'line', NULL, 4,
  '臀无膚，其行次且。牽羊悔亡，聞言不信。',
  '臀无肤，其行次且。牵羊悔亡，闻言不信。');
INSERT INTO passages VALUES (741, 43, 'line_image', NULL, 4,
  '其行次且，位不當也，聞言不信，聰不明也。',
  '其行次且，位不当也，闻言不信，聪不明也。');
INSERT INTO passages VALUES (742, 43, 'line', NULL, 5,
  '莧陸夬夬，中行无咎。',
  '苋陆夬夬，中行无咎。');
INSERT INTO passages VALUES (743, 43, 'line_image', NULL, 5,
  '中行无咎，中未光也。',
  '中行无咎，中未光也。');
INSERT INTO passages VALUES (744, 43, 'line', NULL, 6,
  '无號，終有凶。',
  '无号，终有凶。');
INSERT INTO passages VALUES (745, 43, 'line_image', NULL, 6,
  '「无號」之凶，終不可長也。',
  '“无号”之凶，终不可长也。');
INSERT INTO passages VALUES (746, 43, 'xugua', NULL, NULL,
  '益而不已必決，故受之以《夬》。《夬》者、決也。',
  '益而不已必决，故受之以《夬》。《夬》者、决也。');
INSERT INTO passages VALUES (747, 43, 'zagua', NULL, NULL,
  '《夬》、決也，剛決柔也。君子道長，小人道憂也。',
  '《夬》、决也，刚决柔也。君子道长，小人道忧也。');
INSERT INTO passages VALUES (748, 44, 'judgement', NULL, NULL,
  '女壯，勿用取女。',
  '女壮，勿用取女。');
INSERT INTO passages VALUES (749, 44, 'tuan', NULL, NULL,
  '《姤》、遇也，柔遇剛也。勿用取女，不可與長也。天地相遇，品物咸章也。剛遇中正，天下大行也。《姤》之時義大矣哉！',
  '《姤》、遇也，柔遇刚也。勿用取女，不可与长也。天地相遇，品物咸章也。刚遇中正，天下大行也。《姤》之时义大矣哉！');
INSERT INTO passages VALUES (750, 44, 'image', NULL, NULL,
  '天下有風，姤。后以施命誥四方。',
  '天下有风，姤。后以施命诰四方。');
INSERT INTO passages VALUES (751, 44, 'line', NULL, 1,
  '繫于金柅，貞吉，有攸往，見凶，羸豕孚蹢躅。',
  '系于金柅，贞吉，有攸往，见凶，羸豕孚蹢躅。');
INSERT INTO passages VALUES (752, 44, 'line_image', NULL, 1,
  '繫于金柅，柔道牽也。',
  '系于金柅，柔道牵也。');
INSERT INTO passages VALUES (753, 44, 'line', NULL, 2,
  '包有魚，无咎，不利賓。',
  '包有鱼，无咎，不利宾。');
INSERT INTO passages VALUES (754, 44, 'line_image', NULL, 2,
  '包有魚，義不及「賓」也。',
  '包有鱼，义不及“宾”也。');
INSERT INTO passages VALUES (755, 44, 'line', NULL, 3,
  '臀无膚，其行次且，厲，无大咎。',
  '臀无肤，其行次且，厉，无大咎。');
INSERT INTO passages VALUES (756, 44, 'line_image', NULL, 3,
  '其行次且，行未牽也。',
  '其行次且，行未牵也。');
INSERT INTO passages VALUES (757, 44, 'line', NULL, 4,
  '包无魚，起凶。',
  '包无鱼，起凶。');
INSERT INTO passages VALUES (758, 44, 'line_image', NULL, 4,
  '「无魚」之凶，遠民也。',
  '“无鱼”之凶，远民也。');
INSERT INTO passages VALUES (759, 44, 'line', NULL, 5,
  '以杞包瓜，含章，有隕自天。',
  '以杞包瓜，含章，有陨自天。');
INSERT INTO passages VALUES (760, 44, 'line_image', NULL, 5,
  '九五含章，中正也，有隕自天，志不舍命也。',
  '九五含章，中正也，有陨自天，志不舍命也。');
INSERT INTO passages VALUES (761, 44, 'line', NULL, 6,
  '姤其角，吝，无咎。',
  '姤其角，吝，无咎。');
INSERT INTO passages VALUES (762, 44, 'line_image', NULL, 6,
  '姤其角，上窮「吝」也。',
  '姤其角，上穷“吝”也。');
INSERT INTO passages VALUES (763, 44, 'xugua', NULL, NULL,
  '決必有遇，故受之以《姤》。《姤》者、遇也。',
  '决必有遇，故受之以《姤》。《姤》者、遇也。');
INSERT INTO passages VALUES (764, 44, 'zagua', NULL, NULL,
  '《姤》、遇也，柔遇剛也。',
  '《姤》、遇也，柔遇刚也。');
INSERT INTO passages VALUES (765, 45, 'judgement', NULL, NULL,
  '亨。王假有廟，利見大人，亨，利貞。用大牲吉，利有攸往。',
  '亨。王假有庙，利见大人，亨，利贞。用大牲吉，利有攸往。');
INSERT INTO passages VALUES (766, 45, 'tuan', NULL, NULL,
  '《萃》、聚也。順以說，剛中而應，故聚也。王假有廟，致孝享也，利見大人亨，聚以正也，用大牲吉、利有攸往，順天命也。觀其所聚而天地萬物之情可見矣。',
  '《萃》、聚也。顺以说，刚中而应，故聚也。王假有庙，致孝享也，利见大人亨，聚以正也，用大牲吉、利有攸往，顺天命也。观其所聚而天地万物之情可见矣。');
INSERT INTO passages VALUES (767, 45, 'image', NULL, NULL,
  '澤上於地，萃。君子以除戎器，戒不虞。',
  '泽上于地，萃。君子以除戎器，戒不虞。');
INSERT INTO passages VALUES (768, 45, 'line', NULL, 1,
  '有孚不終，乃亂乃萃，若號，一握為笑，勿恤，往无咎。',
  '有孚不终，乃乱乃萃，若号，一握为笑，勿恤，往无咎。');
INSERT INTO passages VALUES (769, 45, 'line_image', NULL, 1,
  '乃亂乃萃，其志亂也。',
  '乃乱乃萃，其志乱也。');
INSERT INTO passages VALUES (770, 45, 'line', NULL, 2,
  '引吉，无咎，孚乃利用禴。',
  '引吉，无咎，孚乃利用禴。');
INSERT INTO passages VALUES (771, 45, 'line_image', NULL, 2,
  '引吉无咎，中未變也。',
  '引吉无咎，中未变也。');
INSERT INTO passages VALUES (772, 45, 'line', NULL, 3,
  '萃如，嗟如，无攸利，往无咎，小吝。',
  '萃如，嗟如，无攸利，往无咎，小吝。');
INSERT INTO passages VALUES (773, 45, 'line_image', NULL, 3,
  '往无咎，上巽也。',
  '往无咎，上巽也。');
INSERT INTO passages VALUES (774, 45, 'line', NULL, 4,
  '大吉，无咎。',
  '大吉，无咎。');
INSERT INTO passages VALUES (775, 45, 'line_image', NULL, 4,
  '大吉无咎，位不當也。',
  '大吉无咎，位不当也。');
INSERT INTO passages VALUES (776, 45, 'line', NULL, 5,
  '萃有位，无咎。匪孚，元永貞，悔亡。',
  '萃有位，无咎。匪孚，元永贞，悔亡。');
INSERT INTO passages VALUES (777, 45, 'line_image', NULL, 5,
  '萃有位，志未光也。',
  '萃有位，志未光也。');
INSERT INTO passages VALUES (778, 45, 'line', NULL, 6,
  '齎咨涕洟，无咎。',
  '赍咨涕洟，无咎。');
INSERT INTO passages VALUES (779, 45, 'line_image', NULL, 6,
  '齎咨涕洟，未安上也。',
  '赍咨涕洟，未安上也。');
INSERT INTO passages VALUES (780, 45, 'xugua', NULL, NULL,
  '物相遇而後聚，故受之以《萃》。《萃》者、聚也。',
  '物相遇而后聚，故受之以《萃》。《萃》者、聚也。');
INSERT INTO passages VALUES (781, 45, 'zagua', NULL, NULL,
  '《萃》聚',
  '《萃》聚');
INSERT INTO passages VALUES (782, 46, 'judgement', NULL, NULL,
  '元亨，用見大人，勿恤，南征吉。',
  '元亨，用见大人，勿恤，南征吉。');
INSERT INTO passages VALUES (783, 46, 'tuan', NULL, NULL,
  '柔以時升，巽而順，剛中而應，是以大「亨」。用見大人勿恤，有慶也，南征吉，志行也。',
  '柔以时升，巽而顺，刚中而应，是以大“亨”。用见大人勿恤，有庆也，南征吉，志行也。');
INSERT INTO passages VALUES (784, 46, 'image', NULL, NULL,
  '地中生木，升。君子以順德，積小以高大。',
  '地中生木，升。君子以顺德，积小以高大。');
INSERT INTO passages VALUES (785, 46, 'line', NULL, 1,
  '允升，大吉。',
  '允升，大吉。');
INSERT INTO passages VALUES (786, 46, 'line_image', NULL, 1,
  '允升大吉，上合志也。',
  '允升大吉，上合志也。');
INSERT INTO passages VALUES (787, 46, 'line', NULL, 2,
  '孚乃利用禴，无咎。',
  '孚乃利用禴，无咎。');
INSERT INTO passages VALUES (788, 46, 'line_image', NULL, 2,
  '「九二」之孚，有喜也。',
  '“九二”之孚，有喜也。');
INSERT INTO passages VALUES (789, 46, 'line', NULL, 3,
  '升虛邑。',
  '升虚邑。');
INSERT INTO passages VALUES (790, 46, 'line_image', NULL, 3,
  '升虛邑，无所疑也。',
  '升虚邑，无所疑也。');
INSERT INTO passages VALUES (791, 46, 'line', NULL, 4,
  '王用亨于岐山，吉，无咎。',
  '王用亨于岐山，吉，无咎。');
INSERT INTO passages VALUES (792, 46, 'line_image', NULL, 4,
  '王用亨于岐山，順事也。',
  '王用亨于岐山，顺事也。');
INSERT INTO passages VALUES (793, 46, 'line', NULL, 5,
  '貞吉，升階。',
  '贞吉，升阶。');
INSERT INTO passages VALUES (794, 46, 'line_image', NULL, 5,
  '貞吉升階，大得志也。',
  '贞吉升阶，大得志也。');
INSERT INTO passages VALUES (795, 46, 'line', NULL, 6,
  '冥升，利于不息之貞。',
  '冥升，利于不息之贞。');
INSERT INTO passages VALUES (796, 46, 'line_image', NULL, 6,
  '「冥升」在上、消不富也。',
  '“冥升”在上、消不富也。');
INSERT INTO passages VALUES (797, 46, 'xugua', NULL, NULL,
  '聚而上者謂之升，故受之以《升》。',
  '聚而上者谓之升，故受之以《升》。');
INSERT INTO passages VALUES (798, 46, 'zagua', NULL, NULL,
  '《升》不來也。',
  '《升》不来也。');
INSERT INTO passages VALUES (799, 47, 'judgement', NULL, NULL,
  '亨，貞大人吉，无咎。有言不信。',
  '亨，贞大人吉，无咎。有言不信。');
INSERT INTO passages VALUES (800, 47, 'tuan', NULL, NULL,
  '《困》、剛揜也。險以說，困而不失其所，「亨」，其唯君子乎。貞大人吉，以剛中也，有言不信，尚口乃窮也。',
  '《困》、刚掩也。险以说，困而不失其所，“亨”，其唯君子乎。贞大人吉，以刚中也，有言不信，尚口乃穷也。');
INSERT INTO passages VALUES (801, 47, 'image', NULL, NULL,
  '澤无水，困。君子以致命遂志。',
  '泽无水，困。君子以致命遂志。');
INSERT INTO passages VALUES (802, 47, 'line', NULL, 1,
  '臀困于株木，入于幽谷，三歲不覿。',
  '臀困于株木，入于幽谷，三岁不觌。');
INSERT INTO passages VALUES (803, 47, 'line_image', NULL, 1,
  '入于幽谷，幽、不明也。',
  '入于幽谷，幽、不明也。');
INSERT INTO passages VALUES (804, 47, 'line', NULL, 2,
  '困于酒食，朱紱方來，利用享祀，征凶，无咎。',
  '困于酒食，朱绂方来，利用享祀，征凶，无咎。');
INSERT INTO passages VALUES (805, 47, 'line_image', NULL, 2,
  '困于酒食，中有慶也。',
  '困于酒食，中有庆也。');
INSERT INTO passages VALUES (806, 47, 'line', NULL, 3,
  '困于石，據于蒺藜，入于其宮，不見其妻，凶。',
  '困于石，据于蒺藜，入于其宫，不见其妻，凶。');
INSERT INTO passages VALUES (807, 47, 'line_image', NULL, 3,
  '據于蒺藜，乘剛也，入于其宮不見其妻，不祥也。',
  '据于蒺藜，乘刚也，入于其宫不见其妻，不祥也。');
INSERT INTO passages VALUES (808, 47, 'line', NULL, 4,
  '來徐徐，困于金車，吝，有終。',
  '来徐徐，困于金车，吝，有终。');
INSERT INTO passages VALUES (809, 47, 'line_image', NULL, 4,
  '來徐徐，志在下也。雖不當位，有與也。',
  '来徐徐，志在下也。虽不当位，有与也。');
INSERT INTO passages VALUES (810, 47, 'line', NULL, 5,
  '劓刖，困于赤紱，乃徐有說，利用祭祀。',
  '劓刖，困于赤绂，乃徐有说，利用祭祀。');
INSERT INTO passages VALUES (811, 47, 'line_image', NULL, 5,
  '劓刖，志未得也，乃徐有說，以中直也，利用祭祀，受福也。',
  '劓刖，志未得也，乃徐有说，以中直也，利用祭祀，受福也。');
INSERT INTO passages VALUES (812, 47, 'line', NULL, 6,
  '困于葛藟，于臲卼，曰動悔，有悔，征吉。',
  '困于葛藟，于臲卼，曰动悔，有悔，征吉。');
INSERT INTO passages VALUES (813, 47, 'line_image', NULL, 6,
  '困于葛藟，未當也，動悔有悔，「吉」行也。',
  '困于葛藟，未当也，动悔有悔，“吉”行也。');
INSERT INTO passages VALUES (814, 47, 'xugua', NULL, NULL,
  '升而不已必困，故受之以《困》。',
  '升而不已必困，故受之以《困》。');
INSERT INTO passages VALUES (815, 47, 'zagua', NULL, NULL,
  '《困》相遇也。',
  '《困》相遇也。');
INSERT INTO passages VALUES (816, 48, 'judgement', NULL, NULL,
  '改邑不改井，无喪无得，往來井井。汔至，亦未繘井，羸其瓶，凶。',
  '改邑不改井，无丧无得，往来井井。汔至，亦未繘井，羸其瓶，凶。');
INSERT INTO passages VALUES (817, 48, 'tuan', NULL, NULL,
  '巽乎水而上水，《井》。井養而不窮也。改邑不改井，乃以剛中也。汔至、亦未繘井，未有功也，羸其瓶，是以凶也。',
  '巽乎水而上水，《井》。井养而不穷也。改邑不改井，乃以刚中也。汔至、亦未繘井，未有功也，羸其瓶，是以凶也。');
INSERT INTO passages VALUES (818, 48, 'image', NULL, NULL,
  '木上有水，井。君子以勞民勸相。',
  '木上有水，井。君子以劳民劝相。');
INSERT INTO passages VALUES (819, 48, 'line', NULL, 1,
  '井泥不食，舊井无禽。',
  '井泥不食，旧井无禽。');
INSERT INTO passages VALUES (820, 48, 'line_image', NULL, 1,
  '井泥不食，下也，舊井无禽，時舍也。',
  '井泥不食，下也，旧井无禽，时舍也。');
INSERT INTO passages VALUES (821, 48, 'line', NULL, 2,
  '井谷射鮒，甕敝漏。',
  '井谷射鲋，瓮敝漏。');
INSERT INTO passages VALUES (822, 48, 'line_image', NULL, 2,
  '井谷射鮒，无與也。',
  '井谷射鲋，无与也。');
INSERT INTO passages VALUES (823, 48, 'line', NULL, 3,
  '井渫不食，為我心惻，可用汲，王明，並受其福。',
  '井渫不食，为我心恻，可用汲，王明，并受其福。');
INSERT INTO passages VALUES (824, 48, 'line_image', NULL, 3,
  '井渫不食，行「惻」也，求王明，「受福」也。',
  '井渫不食，行“恻”也，求王明，“受福”也。');
INSERT INTO passages VALUES (825, 48, 'line', NULL, 4,
  '井甃，无咎。',
  '井甃，无咎。');
INSERT INTO passages VALUES (826, 48, 'line_image', NULL, 4,
  '井甃无咎，脩井也。',
  '井甃无咎，修井也。');
INSERT INTO passages VALUES (827, 48, 'line', NULL, 5,
  '井冽，寒泉食。',
  '井冽，寒泉食。');
INSERT INTO passages VALUES (828, 48, 'line_image', NULL, 5,
  '「寒泉」之食，中正也。',
  '“寒泉”之食，中正也。');
INSERT INTO passages VALUES (829, 48, 'line', NULL, 6,
  '井收勿幕，有孚元吉。',
  '井收勿幕，有孚元吉。');
INSERT INTO passages VALUES (830, 48, 'line_image', NULL, 6,
  '「元吉」在上，大成也。',
  '“元吉”在上，大成也。');
INSERT INTO passages VALUES (831, 48, 'xugua', NULL, NULL,
  '困乎上者必反下，故受之以《井》。',
  '困乎上者必反下，故受之以《井》。');
INSERT INTO passages VALUES (832, 48, 'zagua', NULL, NULL,
  '《井》通',
  '《井》通');
INSERT INTO passages VALUES (833, 49, 'judgement', NULL, NULL,
  '巳日乃孚，元亨利貞，悔亡。',
  '巳日乃孚，元亨利贞，悔亡。');
INSERT INTO passages VALUES (834, 49, 'tuan', NULL, NULL,
  '《革》、水火相息，二女同居，其志不相得曰革。巳日乃孚，革而信之。文明以說，大「亨」以正。革而當，其「悔」乃「亡」。天地革而四時成，湯武革命，順乎天而應乎人。《革》之時大矣哉！',
  '《革》、水火相息，二女同居，其志不相得曰革。巳日乃孚，革而信之。文明以说，大“亨”以正。革而当，其“悔”乃“亡”。天地革而四时成，汤武革命，顺乎天而应乎人。《革》之时大矣哉！');
INSERT INTO passages VALUES (835, 49, 'image', NULL, NULL,
  '澤中有火，革。君子以治厤明時。',
  '泽中有火，革。君子以治历明时。');
INSERT INTO passages VALUES (836, 49, 'line', NULL, 1,
  '鞏用黃牛之革。',
  '巩用黄牛之革。');
INSERT INTO passages VALUES (837, 49, 'line_image', NULL, 1,
  '鞏用黃牛，不可以有為也。',
  '巩用黄牛，不可以有为也。');
INSERT INTO passages VALUES (838, 49, 'line', NULL, 2,
  '巳日乃革之，征吉，无咎。',
  '巳日乃革之，征吉，无咎。');
INSERT INTO passages VALUES (839, 49, 'line_image', NULL, 2,
  '巳日革之，行有嘉也。',
  '巳日革之，行有嘉也。');
INSERT INTO passages VALUES (840, 49, 'line', NULL, 3,
  '征凶，貞厲，革言三就，有孚。',
  '征凶，贞厉，革言三就，有孚。');
INSERT INTO passages VALUES (841, 49, 'line_image', NULL, 3,
  '革言三就，又何之矣。',
  '革言三就，又何之矣。');
INSERT INTO passages VALUES (842, 49, 'line', NULL, 4,
  '悔亡，有孚改命，吉。',
  '悔亡，有孚改命，吉。');
INSERT INTO passages VALUES (843, 49, 'line_image', NULL, 4,
  '「改命」之吉，信志也。',
  '“改命”之吉，信志也。');
INSERT INTO passages VALUES (844, 49, 'line', NULL, 5,
  '大人虎變，未占有孚。',
  '大人虎变，未占有孚。');
INSERT INTO passages VALUES (845, 49, 'line_image', NULL, 5,
  '大人虎變，其文炳也。',
  '大人虎变，其文炳也。');
INSERT INTO passages VALUES (846, 49, 'line', NULL, 6,
  '君子豹變，小人革面，征凶，居貞吉。',
  '君子豹变，小人革面，征凶，居贞吉。');
INSERT INTO passages VALUES (847, 49, 'line_image', NULL, 6,
  '君子豹變，其文蔚也，小人革面，順以從君也。',
  '君子豹变，其文蔚也，小人革面，顺以从君也。');
INSERT INTO passages VALUES (848, 49, 'xugua', NULL, NULL,
  '井道不可不革，故受之以《革》。',
  '井道不可不革，故受之以《革》。');
INSERT INTO passages VALUES (849, 49, 'zagua', NULL, NULL,
  '《革》、去故也。',
  '《革》、去故也。');
INSERT INTO passages VALUES (850, 50, 'judgement', NULL, NULL,
  '元吉，亨。',
  '元吉，亨。');
INSERT INTO passages VALUES (851, 50, 'tuan', NULL, NULL,
  '《鼎》象也、以木巽火，亨飪也。聖人亨以享上帝，而大亨以養聖賢。巽而耳目聰明，柔進而上行，得中而應乎剛，是以「元亨」。',
  '《鼎》象也、以木巽火，亨饪也。圣人亨以享上帝，而大亨以养圣贤。巽而耳目聪明，柔进而上行，得中而应乎刚，是以“元亨”。');
INSERT INTO passages VALUES (852, 50, 'image', NULL, NULL,
  '木上有火，鼎。君子以正位凝命。',
  '木上有火，鼎。君子以正位凝命。');
INSERT INTO passages VALUES (853, 50, 'line', NULL, 1,
  '鼎顛趾，利出否，得妾以其子，无咎。',
  '鼎颠趾，利出否，得妾以其子，无咎。');
INSERT INTO passages VALUES (854, 50, 'line_image', NULL, 1,
  '鼎顛趾，未悖也，利出否，以從貴也。',
  '鼎颠趾，未悖也，利出否，以从贵也。');
INSERT INTO passages VALUES (855, 50, 'line', NULL, 2,
  '鼎有實，我仇有疾，不我能即，吉。',
  '鼎有实，我仇有疾，不我能即，吉。');
INSERT INTO passages VALUES (856, 50, 'line_image', NULL, 2,
  '鼎有實，慎所之也，我仇有疾，終无尤也。',
  '鼎有实，慎所之也，我仇有疾，终无尤也。');
INSERT INTO passages VALUES (857, 50, 'line', NULL, 3,
  '鼎耳革，其行塞，雉膏不食，方雨虧悔，終吉。',
  '鼎耳革，其行塞，雉膏不食，方雨亏悔，终吉。');
INSERT INTO passages VALUES (858, 50, 'line_image', NULL, 3,
  '鼎耳革，失其義也。',
  '鼎耳革，失其义也。');
INSERT INTO passages VALUES (859, 50, 'line', NULL, 4,
  '鼎折足，覆公餗，其形渥，凶。',
  '鼎折足，覆公餗，其形渥，凶。');
INSERT INTO passages VALUES (860, 50, 'line_image', NULL, 4,
  '覆公餗，信如何也。',
  '覆公餗，信如何也。');
INSERT INTO passages VALUES (861, 50, 'line', NULL, 5,
  '鼎黃耳金鉉，利貞。',
  '鼎黄耳金铉，利贞。');
INSERT INTO passages VALUES (862, 50, 'line_image', NULL, 5,
  '鼎黃耳，中以為實也。',
  '鼎黄耳，中以为实也。');
INSERT INTO passages VALUES (863, 50, 'line', NULL, 6,
  '鼎玉鉉，大吉，无不利。',
  '鼎玉铉，大吉，无不利。');
INSERT INTO passages VALUES (864, 50, 'line_image', NULL, 6,
  '「玉鉉」在上，剛柔節也。',
  '“玉铉”在上，刚柔节也。');
INSERT INTO passages VALUES (865, 50, 'xugua', NULL, NULL,
  '革物者莫若鼎，故受之以《鼎》。',
  '革物者莫若鼎，故受之以《鼎》。');
INSERT INTO passages VALUES (866, 50, 'zagua', NULL, NULL,
  '《鼎》、取新也。',
  '《鼎》、取新也。');
INSERT INTO passages VALUES (867, 51, 'judgement', NULL, NULL,
  '亨。震來虩虩，笑言啞啞。震驚百里，不喪匕鬯。',
  '亨。震来虩虩，笑言哑哑。震惊百里，不丧匕鬯。');
INSERT INTO passages VALUES (868, 51, 'tuan', NULL, NULL,
  '《震》「亨」。震來虩虩，恐致福也，笑言啞啞，後有則也，震驚百里，驚遠而懼邇也。出可以守宗廟社稷，以為祭主也。',
  '《震》“亨”。震来虩虩，恐致福也，笑言哑哑，后有则也，震惊百里，惊远而惧迩也。出可以守宗庙社稷，以为祭主也。');
INSERT INTO passages VALUES (869, 51, 'image', NULL, NULL,
  '洊雷，震。君子以恐懼脩省。',
  '洊雷，震。君子以恐惧修省。');
INSERT INTO passages VALUES (870, 51, 'line', NULL, 1,
  '震來虩虩，後笑言啞啞，吉。',
  '震来虩虩，后笑言哑哑，吉。');
INSERT INTO passages VALUES (871, 51, 'line_image', NULL, 1,
  '震來虩虩，恐致福也，笑言啞啞，「後」有則也。',
  '震来虩虩，恐致福也，笑言哑哑，“后”有则也。');
INSERT INTO passages VALUES (872, 51, 'line', NULL, 2,
  '震來厲，億喪貝，躋于九陵，勿逐，七日得。',
  '震来厉，亿丧贝，跻于九陵，勿逐，七日得。');
INSERT INTO passages VALUES (873, 51, 'line_image', NULL, 2,
  '震來厲，乘剛也。',
  '震来厉，乘刚也。');
INSERT INTO passages VALUES (874, 51, 'line', NULL, 3,
  '震蘇蘇，震行无眚。',
  '震苏苏，震行无眚。');
INSERT INTO passages VALUES (875, 51, 'line_image', NULL, 3,
  '震蘇蘇，位不當也。',
  '震苏苏，位不当也。');
INSERT INTO passages VALUES (876, 51, 'line', NULL, 4,
  '震遂泥。',
  '震遂泥。');
INSERT INTO passages VALUES (877, 51, 'line_image', NULL, 4,
  '震遂泥，未光也。',
  '震遂泥，未光也。');
INSERT INTO passages VALUES (878, 51, 'line', NULL, 5,
  '震往來厲，億无喪，有事。',
  '震往来厉，亿无丧，有事。');
INSERT INTO passages VALUES (879, 51, 'line_image', NULL, 5,
  '震往來厲，危行也，其事在中、大「无喪」也。',
  '震往来厉，危行也，其事在中、大“无丧”也。');
INSERT INTO passages VALUES (880, 51, 'line', NULL, 6,
  '震索索，視矍矍，征凶。震不于其躬，于其鄰，无咎。婚媾有言。',
  '震索索，视矍矍，征凶。震不于其躬，于其邻，无咎。婚媾有言。');
INSERT INTO passages VALUES (881, 51, 'line_image', NULL, 6,
  '震索索，中未得也，雖凶无咎，畏鄰戒也。',
  '震索索，中未得也，虽凶无咎，畏邻戒也。');
INSERT INTO passages VALUES (882, 51, 'xugua', NULL, NULL,
  '主器者莫若長子，故受之以《震》。《震》者、動也。',
  '主器者莫若长子，故受之以《震》。《震》者、动也。');
INSERT INTO passages VALUES (883, 51, 'zagua', NULL, NULL,
  '《震》、起也。',
  '《震》、起也。');
INSERT INTO passages VALUES (884, 52, 'judgement', NULL, NULL,
  '艮其背，不獲其身，行其庭，不見其人，无咎。',
  '艮其背，不获其身，行其庭，不见其人，无咎。');
INSERT INTO passages VALUES (885, 52, 'tuan', NULL, NULL,
  '《艮》、止也。時止則止，時行則行，動靜不失其時，其道光明。艮其止，止其所也。上下敵應，不相與也。是以不獲其身、行其庭不見其人，无咎也。',
  '《艮》、止也。时止则止，时行则行，动静不失其时，其道光明。艮其止，止其所也。上下敌应，不相与也。是以不获其身、行其庭不见其人，无咎也。');
INSERT INTO passages VALUES (886, 52, 'image', NULL, NULL,
  '兼山，艮。君子以思不出其位。',
  '兼山，艮。君子以思不出其位。');
INSERT INTO passages VALUES (887, 52, 'line', NULL, 1,
  '艮其趾，无咎，利永貞。',
  '艮其趾，无咎，利永贞。');
INSERT INTO passages VALUES (888, 52, 'line_image', NULL, 1,
  '艮其趾，未失正也。',
  '艮其趾，未失正也。');
INSERT INTO passages VALUES (889, 52, 'line', NULL, 2,
  '艮其腓，不拯其隨，其心不快。',
  '艮其腓，不拯其随，其心不快。');
INSERT INTO passages VALUES (890, 52, 'line_image', NULL, 2,
  '不拯其隨，未退聽也。',
  '不拯其随，未退听也。');
INSERT INTO passages VALUES (891, 52, 'line', NULL, 3,
  '艮其限，列其夤，厲薰心。',
  '艮其限，列其夤，厉薰心。');
INSERT INTO passages VALUES (892, 52, 'line_image', NULL, 3,
  '艮其限，危「薰心」也。',
  '艮其限，危“薰心”也。');
INSERT INTO passages VALUES (893, 52, 'line', NULL, 4,
  '艮其身，无咎。',
  '艮其身，无咎。');
INSERT INTO passages VALUES (894, 52, 'line_image', NULL, 4,
  '艮其身，止諸躬也。',
  '艮其身，止诸躬也。');
INSERT INTO passages VALUES (895, 52, 'line', NULL, 5,
  '艮其輔，言有序，悔亡。',
  '艮其辅，言有序，悔亡。');
INSERT INTO passages VALUES (896, 52, 'line_image', NULL, 5,
  '艮其輔，以中正也。',
  '艮其辅，以中正也。');
INSERT INTO passages VALUES (897, 52, 'line', NULL, 6,
  '敦艮，吉。',
  '敦艮，吉。');
INSERT INTO passages VALUES (898, 52, 'line_image', NULL, 6,
  '「敦艮」之吉，以厚終也。',
  '“敦艮”之吉，以厚终也。');
INSERT INTO passages VALUES (899, 52, 'xugua', NULL, NULL,
  '物不可以終動，止之，故受之以《艮》。《艮》者、止也。',
  '物不可以终动，止之，故受之以《艮》。《艮》者、止也。');
INSERT INTO passages VALUES (900, 52, 'zagua', NULL, NULL,
  '《艮》、止也。',
  '《艮》、止也。');
INSERT INTO passages VALUES (901, 53, 'judgement', NULL, NULL,
  '女歸吉，利貞。',
  '女归吉，利贞。');
INSERT INTO passages VALUES (902, 53, 'tuan', NULL, NULL,
  '《漸》之進也。「女歸吉」也，進得位，往有功也。進以正，可以正邦也。其位、剛得中也。止而巽，動不窮也。',
  '《渐》之进也。“女归吉”也，进得位，往有功也。进以正，可以正邦也。其位、刚得中也。止而巽，动不穷也。');
INSERT INTO passages VALUES (903, 53, 'image', NULL, NULL,
  '山上有木，漸。君子以居賢德善俗。',
  '山上有木，渐。君子以居贤德善俗。');
INSERT INTO passages VALUES (904, 53, 'line', NULL, 1,
  '鴻漸于干，小子厲，有言，无咎。',
  '鸿渐于干，小子厉，有言，无咎。');
INSERT INTO passages VALUES (905, 53, 'line_image', NULL, 1,
  '「小子」之厲，義「无咎」也。',
  '“小子”之厉，义“无咎”也。');
INSERT INTO passages VALUES (906, 53, 'line', NULL, 2,
  '鴻漸于磐，飲食衎衎，吉。',
  '鸿渐于磐，饮食衎衎，吉。');
INSERT INTO passages VALUES (907, 53, 'line_image', NULL, 2,
  '飲食衎衎，不素飽也。',
  '饮食衎衎，不素饱也。');
INSERT INTO passages VALUES (908, 53, 'line', NULL, 3,
  '鴻漸于陸，夫征不復，婦孕不育，凶。利禦寇。',
  '鸿渐于陆，夫征不复，妇孕不育，凶。利御寇。');
INSERT INTO passages VALUES (909, 53, 'line_image', NULL, 3,
  '夫征不復，離群醜也，婦孕不育，失其道也，利用禦寇，順相保也。',
  '夫征不复，离群丑也，妇孕不育，失其道也，利用御寇，顺相保也。');
INSERT INTO passages VALUES (910, 53, 'line', NULL, 4,
  '鴻漸于木，或得其桷，无咎。',
  '鸿渐于木，或得其桷，无咎。');
INSERT INTO passages VALUES (911, 53, 'line_image', NULL, 4,
  '或得其桷，順以巽也。',
  '或得其桷，顺以巽也。');
INSERT INTO passages VALUES (912, 53, 'line', NULL, 5,
  '鴻漸于陵，婦三歲不孕，終莫之勝，吉。',
  '鸿渐于陵，妇三岁不孕，终莫之胜，吉。');
INSERT INTO passages VALUES (913, 53, 'line_image', NULL, 5,
  '終莫之勝吉，得所願也。',
  '终莫之胜吉，得所愿也。');
INSERT INTO passages VALUES (914, 53, 'line', NULL, 6,
  '鴻漸于陸，其羽可用為儀，吉。',
  '鸿渐于陆，其羽可用为仪，吉。');
INSERT INTO passages VALUES (915, 53, 'line_image', NULL, 6,
  '其羽可用為儀吉，不可亂也。',
  '其羽可用为仪吉，不可乱也。');
INSERT INTO passages VALUES (916, 53, 'xugua', NULL, NULL,
  '物不可以終止，故受之以《漸》。漸者、進也。',
  '物不可以终止，故受之以《渐》。渐者、进也。');
INSERT INTO passages VALUES (917, 53, 'zagua', NULL, NULL,
  '《漸》、女歸待男行也。',
  '《渐》、女归待男行也。');
INSERT INTO passages VALUES (918, 54, 'judgement', NULL, NULL,
  '征凶，无攸利。',
  '征凶，无攸利。');
INSERT INTO passages VALUES (919, 54, 'tuan', NULL, NULL,
  '《歸妹》、天地之大義也。天地不交而萬物不興。《歸妹》、人之終始也。說以動，所歸妹也。征凶，位不當也，无攸利，柔乘剛也。',
  '《归妹》、天地之大义也。天地不交而万物不兴。《归妹》、人之终始也。说以动，所归妹也。征凶，位不当也，无攸利，柔乘刚也。');
INSERT INTO passages VALUES (920, 54, 'image', NULL, NULL,
  '澤上有雷，歸妹。君子以永終知敝。',
  '泽上有雷，归妹。君子以永终知敝。');
INSERT INTO passages VALUES (921, 54, 'line', NULL, 1,
  '歸妹以娣，跛能履，征吉。',
  '归妹以娣，跛能履，征吉。');
INSERT INTO passages VALUES (922, 54, 'line_image', NULL, 1,
  '歸妹以娣，以恆也，跛能履，「吉」相承也。',
  '归妹以娣，以恒也，跛能履，“吉”相承也。');
INSERT INTO passages VALUES (923, 54, 'line', NULL, 2,
  '眇能視，利幽人之貞。',
  '眇能视，利幽人之贞。');
INSERT INTO passages VALUES (924, 54, 'line_image', NULL, 2,
  '利幽人之貞，未變常也。',
  '利幽人之贞，未变常也。');
INSERT INTO passages VALUES (925, 54, 'line', NULL, 3,
  '歸妹以須，反歸以娣。',
  '归妹以须，反归以娣。');
INSERT INTO passages VALUES (926, 54, 'line_image', NULL, 3,
  '歸妹以須，未當也。',
  '归妹以须，未当也。');
INSERT INTO passages VALUES (927, 54, 'line', NULL, 4,
  '歸妹愆期，遲歸有時。',
  '归妹愆期，迟归有时。');
INSERT INTO passages VALUES (928, 54, 'line_image', NULL, 4,
  '「愆期」之志、有待而行也。',
  '“愆期”之志、有待而行也。');
INSERT INTO passages VALUES (929, 54, 'line', NULL, 5,
  '帝乙歸妹，其君之袂，不如其娣之袂良，月幾望，吉。',
  '帝乙归妹，其君之袂，不如其娣之袂良，月几望，吉。');
INSERT INTO passages VALUES (930, 54, 'line_image', NULL, 5,
  '帝乙歸妹，「不如其娣之袂良」也。其位在中，以貴行也。',
  '帝乙归妹，“不如其娣之袂良”也。其位在中，以贵行也。');
INSERT INTO passages VALUES (931, 54, 'line', NULL, 6,
  '女承筐无實，士刲羊无血，无攸利。',
  '女承筐无实，士刲羊无血，无攸利。');
INSERT INTO passages VALUES (932, 54, 'line_image', NULL, 6,
  '上六无實，「承」虛「筐」也。',
  '上六无实，“承”虚“筐”也。');
INSERT INTO passages VALUES (933, 54, 'xugua', NULL, NULL,
  '進必有所歸，故受之以《歸妹》。',
  '进必有所归，故受之以《归妹》。');
INSERT INTO passages VALUES (934, 54, 'zagua', NULL, NULL,
  '《歸妹》、女之終也。',
  '《归妹》、女之终也。');
INSERT INTO passages VALUES (935, 55, 'judgement', NULL, NULL,
  '亨，王假之，勿憂，宜日中。',
  '亨，王假之，勿忧，宜日中。');
INSERT INTO passages VALUES (936, 55, 'tuan', NULL, NULL,
  '《豐》、大也。明以動，故《豐》。王假之，尚大也。勿憂宜日中，宜照天下也。日中則昃，月盈則食，天地盈虛，與時消息，而況於人乎，況於鬼神乎？',
  '《丰》、大也。明以动，故《丰》。王假之，尚大也。勿忧宜日中，宜照天下也。日中则昃，月盈则食，天地盈虚，与时消息，而况于人乎，况于鬼神乎？');
INSERT INTO passages VALUES (937, 55, 'image', NULL, NULL,
  '雷電皆至，豐。君子以折獄致刑。',
  '雷电皆至，丰。君子以折狱致刑。');
INSERT INTO passages VALUES (938, 55, 'line', NULL, 1,
  '遇其配主，雖旬无咎，往有尚。',
  '遇其配主，虽旬无咎，往有尚。');
INSERT INTO passages VALUES (939, 55, 'line_image', NULL, 1,
  '雖旬无咎，過旬災也。',
  '虽旬无咎，过旬灾也。');
INSERT INTO passages VALUES (940, 55, 'line', NULL, 2,
  '豐其蔀，日中見斗，往得疑疾，有孚發若，吉。',
  '丰其蔀，日中见斗，往得疑疾，有孚发若，吉。');
INSERT INTO passages VALUES (941, 55, 'line_image', NULL, 2,
  '有孚發若，信以發志也。',
  '有孚发若，信以发志也。');
INSERT INTO passages VALUES (942, 55, 'line', NULL, 3,
  '豐其沛，日中見沬，折其右肱，无咎。',
  '丰其沛，日中见沬，折其右肱，无咎。');
INSERT INTO passages VALUES (943, 55, 'line_image', NULL, 3,
  '豐其沛，不可大事也，折其右肱，終不可用也。',
  '丰其沛，不可大事也，折其右肱，终不可用也。');
INSERT INTO passages VALUES (944, 55, 'line', NULL, 4,
  '豐其蔀，日中見斗，遇其夷主，吉。',
  '丰其蔀，日中见斗，遇其夷主，吉。');
INSERT INTO passages VALUES (945, 55, 'line_image', NULL, 4,
  '豐其蔀，位不當也。日中見斗，幽不明也，遇其夷主，「吉」行也。',
  '丰其蔀，位不当也。日中见斗，幽不明也，遇其夷主，“吉”行也。');
INSERT INTO passages VALUES (946, 55, 'line', NULL, 5,
  '來章，有慶譽，吉。',
  '来章，有庆誉，吉。');
INSERT INTO passages VALUES (947, 55, 'line_image', NULL, 5,
  '「六五」之吉，有慶也。',
  '“六五”之吉，有庆也。');
INSERT INTO passages VALUES (948, 55, 'line', NULL, 6,
  '豐其屋，蔀其家，窺其戶，闃其无人，三歲不覿，凶。',
  '丰其屋，蔀其家，窥其户，阒其无人，三岁不觌，凶。');
INSERT INTO passages VALUES (949, 55, 'line_image', NULL, 6,
  '豐其屋，天際翔也。窺其戶、闃其无人，自藏也。',
  '丰其屋，天际翔也。窥其户、阒其无人，自藏也。');
INSERT INTO passages VALUES (950, 55, 'xugua', NULL, NULL,
  '得其所歸者必大，故受之以《豐》。《豐》者、大也。',
  '得其所归者必大，故受之以《丰》。《丰》者、大也。');
INSERT INTO passages VALUES (951, 55, 'zagua', NULL, NULL,
  '《豐》、多故也。',
  '《丰》、多故也。');
INSERT INTO passages VALUES (952, 56, 'judgement', NULL, NULL,
  '小亨，旅貞吉。',
  '小亨，旅贞吉。');
INSERT INTO passages VALUES (953, 56, 'tuan', NULL, NULL,
  '《旅》「小亨」，柔得中乎外而順乎剛，止而麗乎明，是以「小亨旅貞吉」也。旅之時義大矣哉！',
  '《旅》“小亨”，柔得中乎外而顺乎刚，止而丽乎明，是以“小亨旅贞吉”也。旅之时义大矣哉！');
INSERT INTO passages VALUES (954, 56, 'image', NULL, NULL,
  '山上有火，旅。君子以明慎用刑而不留獄。',
  '山上有火，旅。君子以明慎用刑而不留狱。');
INSERT INTO passages VALUES (955, 56, 'line', NULL, 1,
  '旅瑣瑣，斯其所取災。',
  '旅琐琐，斯其所取灾。');
INSERT INTO passages VALUES (956, 56, 'line_image', NULL, 1,
  '旅瑣瑣，志窮「災」也。',
  '旅琐琐，志穷“灾”也。');
INSERT INTO passages VALUES (957, 56, 'line', NULL, 2,
  '旅即次，懷其資，得童僕貞。',
  '旅即次，怀其资，得童仆贞。');
INSERT INTO passages VALUES (958, 56, 'line_image', NULL, 2,
  '得童僕貞，終无尤也。',
  '得童仆贞，终无尤也。');
INSERT INTO passages VALUES (959, 56, 'line', NULL, 3,
  '旅焚其次，喪其童僕，貞厲。',
  '旅焚其次，丧其童仆，贞厉。');
INSERT INTO passages VALUES (960, 56, 'line_image', NULL, 3,
  '旅焚其次，亦以傷矣。以旅與下，其義「喪」也。',
  '旅焚其次，亦以伤矣。以旅与下，其义“丧”也。');
INSERT INTO passages VALUES (961, 56, 'line', NULL, 4,
  '旅于處，得其資斧，我心不快。',
  '旅于处，得其资斧，我心不快。');
INSERT INTO passages VALUES (962, 56, 'line_image', NULL, 4,
  '旅于處，未得位也。得其資斧，「心」未「快」也。',
  '旅于处，未得位也。得其资斧，“心”未“快”也。');
INSERT INTO passages VALUES (963, 56, 'line', NULL, 5,
  '射雉一矢亡，終以譽命。',
  '射雉一矢亡，终以誉命。');
INSERT INTO passages VALUES (964, 56, 'line_image', NULL, 5,
  '終以譽命，上逮也。',
  '终以誉命，上逮也。');
INSERT INTO passages VALUES (965, 56, 'line', NULL, 6,
  '鳥焚其巢，旅人先笑後號咷。喪牛于易，凶。',
  '鸟焚其巢，旅人先笑后号咷。丧牛于易，凶。');
INSERT INTO passages VALUES (966, 56, 'line_image', NULL, 6,
  '以「旅」在上，其義「焚」也，喪牛于易，終莫之聞也。',
  '以“旅”在上，其义“焚”也，丧牛于易，终莫之闻也。');
INSERT INTO passages VALUES (967, 56, 'xugua', NULL, NULL,
  '窮大者必失其居，故受之以《旅》。',
  '穷大者必失其居，故受之以《旅》。');
INSERT INTO passages VALUES (968, 56, 'zagua', NULL, NULL,
  '親寡《旅》也。',
  '亲寡《旅》也。');
INSERT INTO passages VALUES (969, 57, 'judgement', NULL, NULL,
  '小亨，利有攸往，利見大人。',
  '小亨，利有攸往，利见大人。');
INSERT INTO passages VALUES (970, 57, 'tuan', NULL, NULL,
  '重巽以申命。剛巽乎中正而志行。柔皆順乎剛，是以「小亨、利有攸往、利見大人」。',
  '重巽以申命。刚巽乎中正而志行。柔皆顺乎刚，是以“小亨、利有攸往、利见大人”。');
INSERT INTO passages VALUES (971, 57, 'image', NULL, NULL,
  '隨風，巽。君子以申命行事。',
  '随风，巽。君子以申命行事。');
INSERT INTO passages VALUES (972, 57, 'line', NULL, 1,
  '進退，利武人之貞。',
  '进退，利武人之贞。');
INSERT INTO passages VALUES (973, 57, 'line_image', NULL, 1,
  '進退，志疑也，利武人之貞，志治也。',
  '进退，志疑也，利武人之贞，志治也。');
INSERT INTO passages VALUES (974, 57, 'line', NULL, 2,
  '巽在床下，用史巫紛若，吉，无咎。',
  '巽在床下，用史巫纷若，吉，无咎。');
INSERT INTO passages VALUES (975, 57, 'line_image', NULL, 2,
  '「紛若」之吉，得中也。',
  '“纷若”之吉，得中也。');
INSERT INTO passages VALUES (976, 57, 'line', NULL, 3,
  '頻巽，吝。',
  '频巽，吝。');
INSERT INTO passages VALUES (977, 57, 'line_image', NULL, 3,
  '「頻巽」之吝，志窮也。',
  '“频巽”之吝，志穷也。');
INSERT INTO passages VALUES (978, 57, 'line', NULL, 4,
  '悔亡，田獲三品。',
  '悔亡，田获三品。');
INSERT INTO passages VALUES (979, 57, 'line_image', NULL, 4,
  '田獲三品，有功也。',
  '田获三品，有功也。');
INSERT INTO passages VALUES (980, 57, 'line', NULL, 5,
  '貞吉，悔亡，无不利。无初有終，先庚三日，後庚三日，吉。',
  '贞吉，悔亡，无不利。无初有终，先庚三日，后庚三日，吉。');
INSERT INTO passages VALUES (981, 57, 'line_image', NULL, 5,
  '「九五」之吉，位正中也。',
  '“九五”之吉，位正中也。');
INSERT INTO passages VALUES (982, 57, 'line', NULL, 6,
  '巽在床下，喪其資斧，貞凶。',
  '巽在床下，丧其资斧，贞凶。');
INSERT INTO passages VALUES (983, 57, 'line_image', NULL, 6,
  '巽在床下，「上」窮也，喪其資斧，正乎「凶」也。',
  '巽在床下，“上”穷也，丧其资斧，正乎“凶”也。');
INSERT INTO passages VALUES (984, 57, 'xugua', NULL, NULL,
  '旅而无所容，故受之以《巽》。《巽》者、入也。',
  '旅而无所容，故受之以《巽》。《巽》者、入也。');
INSERT INTO passages VALUES (985, 57, 'zagua', NULL, NULL,
  '《巽》伏也。',
  '《巽》伏也。');
INSERT INTO passages VALUES (986, 58, 'judgement', NULL, NULL,
  '亨，利貞。',
  '亨，利贞。');
INSERT INTO passages VALUES (987, 58, 'tuan', NULL, NULL,
  '《兌》、說也。剛中而柔外。說以「利貞」，是以順乎天而應乎人。說以先民，民忘其勞。說以犯難，民忘其死。說之大，民勸矣哉！',
  '《兑》、说也。刚中而柔外。说以“利贞”，是以顺乎天而应乎人。说以先民，民忘其劳。说以犯难，民忘其死。说之大，民劝矣哉！');
INSERT INTO passages VALUES (988, 58, 'image', NULL, NULL,
  '麗澤，兌。君子以朋友講習。',
  '丽泽，兑。君子以朋友讲习。');
INSERT INTO passages VALUES (989, 58, 'line', NULL, 1,
  '和兌，吉。',
  '和兑，吉。');
INSERT INTO passages VALUES (990, 58, 'line_image', NULL, 1,
  '「和兌」之吉，行未疑也。',
  '“和兑”之吉，行未疑也。');
INSERT INTO passages VALUES (991, 58, 'line', NULL, 2,
  '孚兌，吉，悔亡。',
  '孚兑，吉，悔亡。');
INSERT INTO passages VALUES (992, 58, 'line_image', NULL, 2,
  '「孚兌」之吉，信志也。',
  '“孚兑”之吉，信志也。');
INSERT INTO passages VALUES (993, 58, 'line', NULL, 3,
  '來兌，凶。',
  '来兑，凶。');
INSERT INTO passages VALUES (994, 58, 'line_image', NULL, 3,
  '「來兌」之凶，位不當也。',
  '“来兑”之凶，位不当也。');
INSERT INTO passages VALUES (995, 58, 'line', NULL, 4,
  '商兌未寧，介疾有喜。',
  '商兑未宁，介疾有喜。');
INSERT INTO passages VALUES (996, 58, 'line_image', NULL, 4,
  '「九四」之喜，有慶也。',
  '“九四”之喜，有庆也。');
INSERT INTO passages VALUES (997, 58, 'line', NULL, 5,
  '孚于剝，有厲。',
  '孚于剥，有厉。');
INSERT INTO passages VALUES (998, 58, 'line_image', NULL, 5,
  '孚于剝，位正當也。',
  '孚于剥，位正当也。');
INSERT INTO passages VALUES (999, 58, 'line', NULL, 6,
  '引兌。',
  '引兑。');
INSERT INTO passages VALUES (1000, 58, 'line_image', NULL, 6,
  '上六、引兌，未光也。',
  '上六、引兑，未光也。');
INSERT INTO passages VALUES (1001, 58, 'xugua', NULL, NULL,
  '入而後說之，故受之以《兌》。《兌》者、說也。',
  '入而后说之，故受之以《兑》。《兑》者、说也。');
INSERT INTO passages VALUES (1002, 58, 'zagua', NULL, NULL,
  '《兌》見',
  '《兑》见');
INSERT INTO passages VALUES (1003, 59, 'judgement', NULL, NULL,
  '亨。王假有廟，利涉大川，利貞。',
  '亨。王假有庙，利涉大川，利贞。');
INSERT INTO passages VALUES (1004, 59, 'tuan', NULL, NULL,
  '《渙》「亨」，剛來而不窮，柔得位乎外而上同。王假有廟，王乃在中也，利涉大川，乘木有功也。',
  '《涣》“亨”，刚来而不穷，柔得位乎外而上同。王假有庙，王乃在中也，利涉大川，乘木有功也。');
INSERT INTO passages VALUES (1005, 59, 'image', NULL, NULL,
  '風行水上，渙。先王以享于帝立廟。',
  '风行水上，涣。先王以享于帝立庙。');
INSERT INTO passages VALUES (1006, 59, 'line', NULL, 1,
  '用拯馬壯，吉。',
  '用拯马壮，吉。');
INSERT INTO passages VALUES (1007, 59, 'line_image', NULL, 1,
  '「初六」之吉，順也。',
  '“初六”之吉，顺也。');
INSERT INTO passages VALUES (1008, 59, 'line', NULL, 2,
  '渙奔其机，悔亡。',
  '涣奔其机，悔亡。');
INSERT INTO passages VALUES (1009, 59, 'line_image', NULL, 2,
  '渙奔其机，得願也。',
  '涣奔其机，得愿也。');
INSERT INTO passages VALUES (1010, 59, 'line', NULL, 3,
  '渙其躬，无悔。',
  '涣其躬，无悔。');
INSERT INTO passages VALUES (1011, 59, 'line_image', NULL, 3,
  '渙其躬，志在外也。',
  '涣其躬，志在外也。');
INSERT INTO passages VALUES (1012, 59, 'line', NULL, 4,
  '渙其群，元吉。渙有丘，匪夷所思。',
  '涣其群，元吉。涣有丘，匪夷所思。');
INSERT INTO passages VALUES (1013, 59, 'line_image', NULL, 4,
  '渙其群元吉，光大也。',
  '涣其群元吉，光大也。');
INSERT INTO passages VALUES (1014, 59, 'line', NULL, 5,
  '渙汗其大號，渙王居，无咎。',
  '涣汗其大号，涣王居，无咎。');
INSERT INTO passages VALUES (1015, 59, 'line_image', NULL, 5,
  '王居无咎，正位也。',
  '王居无咎，正位也。');
INSERT INTO passages VALUES (1016, 59, 'line', NULL, 6,
  '渙其血，去逖出，无咎。',
  '涣其血，去逖出，无咎。');
INSERT INTO passages VALUES (1017, 59, 'line_image', NULL, 6,
  '渙其血，遠害也。',
  '涣其血，远害也。');
INSERT INTO passages VALUES (1018, 59, 'xugua', NULL, NULL,
  '說而後散之，故受之以《渙》。《渙》者、離也。',
  '说而后散之，故受之以《涣》。《涣》者、离也。');
INSERT INTO passages VALUES (1019, 59, 'zagua', NULL, NULL,
  '《渙》、離也。',
  '《涣》、离也。');
INSERT INTO passages VALUES (1020, 60, 'judgement', NULL, NULL,
  '亨。苦節，不可貞。',
  '亨。苦节，不可贞。');
INSERT INTO passages VALUES (1021, 60, 'tuan', NULL, NULL,
  '《節》「亨」。剛柔分而剛得中。苦節不可貞，其道窮也。說以行險，當位以節，中正以通。天地節而四時成。節以制度，不傷財，不害民。',
  '《节》“亨”。刚柔分而刚得中。苦节不可贞，其道穷也。说以行险，当位以节，中正以通。天地节而四时成。节以制度，不伤财，不害民。');
INSERT INTO passages VALUES (1022, 60, 'image', NULL, NULL,
  '澤上有水，節。君子以制數度，議德行。',
  '泽上有水，节。君子以制数度，议德行。');
INSERT INTO passages VALUES (1023, 60, 'line', NULL, 1,
  '不出戶庭，无咎。',
  '不出户庭，无咎。');
INSERT INTO passages VALUES (1024, 60, 'line_image', NULL, 1,
  '不出戶庭，知通塞也。',
  '不出户庭，知通塞也。');
INSERT INTO passages VALUES (1025, 60, 'line', NULL, 2,
  '不出門庭，凶。',
  '不出门庭，凶。');
INSERT INTO passages VALUES (1026, 60, 'line_image', NULL, 2,
  '不出門庭凶，失時極也。',
  '不出门庭凶，失时极也。');
INSERT INTO passages VALUES (1027, 60, 'line', NULL, 3,
  '不節若，則嗟若，无咎。',
  '不节若，则嗟若，无咎。');
INSERT INTO passages VALUES (1028, 60, 'line_image', NULL, 3,
  '「不節」之嗟，又誰「咎」也。',
  '“不节”之嗟，又谁“咎”也。');
INSERT INTO passages VALUES (1029, 60, 'line', NULL, 4,
  '安節，亨。',
  '安节，亨。');
INSERT INTO passages VALUES (1030, 60, 'line_image', NULL, 4,
  '「安節」之亨，承上道也。',
  '“安节”之亨，承上道也。');
INSERT INTO passages VALUES (1031, 60, 'line', NULL, 5,
  '甘節，吉，往有尚。',
  '甘节，吉，往有尚。');
INSERT INTO passages VALUES (1032, 60, 'line_image', NULL, 5,
  '「甘節」之吉，居位中也。',
  '“甘节”之吉，居位中也。');
INSERT INTO passages VALUES (1033, 60, 'line', NULL, 6,
  '苦節，貞凶，悔亡。',
  '苦节，贞凶，悔亡。');
INSERT INTO passages VALUES (1034, 60, 'line_image', NULL, 6,
  '苦節貞凶，其道窮也。',
  '苦节贞凶，其道穷也。');
INSERT INTO passages VALUES (1035, 60, 'xugua', NULL, NULL,
  '物不可以終離，故受之以《節》。',
  '物不可以终离，故受之以《节》。');
INSERT INTO passages VALUES (1036, 60, 'zagua', NULL, NULL,
  '《節》、止也。',
  '《节》、止也。');
INSERT INTO passages VALUES (1037, 61, 'judgement', NULL, NULL,
  '豚魚吉，利涉大川，利貞。',
  '豚鱼吉，利涉大川，利贞。');
INSERT INTO passages VALUES (1038, 61, 'tuan', NULL, NULL,
  '《中孚》、柔在內而剛得中，說而巽，孚，乃化邦也。豚魚吉，信及豚魚也，利涉大川，乘木舟虛也，中孚以利貞，乃應乎天也。',
  '《中孚》、柔在内而刚得中，说而巽，孚，乃化邦也。豚鱼吉，信及豚鱼也，利涉大川，乘木舟虚也，中孚以利贞，乃应乎天也。');
INSERT INTO passages VALUES (1039, 61, 'image', NULL, NULL,
  '澤上有風，中孚。君子以議獄緩死。',
  '泽上有风，中孚。君子以议狱缓死。');
INSERT INTO passages VALUES (1040, 61, 'line', NULL, 1,
  '虞吉，有它不燕。',
  '虞吉，有它不燕。');
INSERT INTO passages VALUES (1041, 61, 'line_image', NULL, 1,
  '初九、虞吉，志未變也。',
  '初九、虞吉，志未变也。');
INSERT INTO passages VALUES (1042, 61, 'line', NULL, 2,
  '鳴鶴在陰，其子和之。我有好爵，吾與爾靡之。',
  '鸣鹤在阴，其子和之。我有好爵，吾与尔靡之。');
INSERT INTO passages VALUES (1043, 61, 'line_image', NULL, 2,
  '其子和之，中心願也。',
  '其子和之，中心愿也。');
INSERT INTO passages VALUES (1044, 61, 'line', NULL, 3,
  '得敵，或鼓或罷，或泣或歌。',
  '得敌，或鼓或罢，或泣或歌。');
INSERT INTO passages VALUES (1045, 61, 'line_image', NULL, 3,
  '或鼓或罷，位不當也。',
  '或鼓或罢，位不当也。');
INSERT INTO passages VALUES (1046, 61, 'line', NULL, 4,
  '月幾望，馬匹亡，无咎。',
  '月几望，马匹亡，无咎。');
INSERT INTO passages VALUES (1047, 61, 'line_image', NULL, 4,
  '馬匹亡，絕類上也。',
  '马匹亡，绝类上也。');
INSERT INTO passages VALUES (1048, 61, 'line', NULL, 5,
  '有孚攣如，无咎。',
  '有孚挛如，无咎。');
INSERT INTO passages VALUES (1049, 61, 'line_image', NULL, 5,
  '有孚攣如，位正當也。',
  '有孚挛如，位正当也。');
INSERT INTO passages VALUES (1050, 61, 'line', NULL, 6,
  '翰音登于天，貞凶。',
  '翰音登于天，贞凶。');
INSERT INTO passages VALUES (1051, 61, 'line_image', NULL, 6,
  '翰音登于天，何可長也。',
  '翰音登于天，何可长也。');
INSERT INTO passages VALUES (1052, 61, 'xugua', NULL, NULL,
  '節而信之，故受之以《中孚》。',
  '节而信之，故受之以《中孚》。');
INSERT INTO passages VALUES (1053, 61, 'zagua', NULL, NULL,
  '《中孚》、信也。',
  '《中孚》、信也。');
INSERT INTO passages VALUES (1054, 62, 'judgement', NULL, NULL,
  '亨，利貞，可小事，不可大事。飛鳥遺之音，不宜上，宜下，大吉。',
  '亨，利贞，可小事，不可大事。飞鸟遗之音，不宜上，宜下，大吉。');
INSERT INTO passages VALUES (1055, 62, 'tuan', NULL, NULL,
  '《小過》、小者過而亨也。過以利貞，與時行也。柔得中，是以「小事吉」也。剛失位而不中，是以「不可大事」也。有「飛鳥」之象焉，飛鳥遺之音、不宜上、宜下、大吉，上逆而下順也。',
  '《小过》、小者过而亨也。过以利贞，与时行也。柔得中，是以“小事吉”也。刚失位而不中，是以“不可大事”也。有“飞鸟”之象焉，飞鸟遗之音、不宜上、宜下、大吉，上逆而下顺也。');
INSERT INTO passages VALUES (1056, 62, 'image', NULL, NULL,
  '山上有雷，小過。君子以行過乎恭，喪過乎哀，用過乎儉。',
  '山上有雷，小过。君子以行过乎恭，丧过乎哀，用过乎俭。');
INSERT INTO passages VALUES (1057, 62, 'line', NULL, 1,
  '飛鳥以凶。',
  '飞鸟以凶。');
INSERT INTO passages VALUES (1058, 62, 'line_image', NULL, 1,
  '飛鳥以凶，不可如何也。',
  '飞鸟以凶，不可如何也。');
INSERT INTO passages VALUES (1059, 62, 'line', NULL, 2,
  '過其祖，遇其妣，不及其君，遇其臣，无咎。',
  '过其祖，遇其妣，不及其君，遇其臣，无咎。');
INSERT INTO passages VALUES (1060, 62, 'line_image', NULL, 2,
  '不及其君，臣不可過也。',
  '不及其君，臣不可过也。');
INSERT INTO passages VALUES (1061, 62, 'line', NULL, 3,
  '弗過防之，從或戕之，凶。',
  '弗过防之，从或戕之，凶。');
INSERT INTO passages VALUES (1062, 62, 'line_image', NULL, 3,
  '從或戕之，「凶」如何也？',
  '从或戕之，“凶”如何也？');
INSERT INTO passages VALUES (1063, 62, 'line', NULL, 4,
  '无咎，弗過遇之。往厲必戒，勿用永貞。',
  '无咎，弗过遇之。往厉必戒，勿用永贞。');
INSERT INTO passages VALUES (1064, 62, 'line_image', NULL, 4,
  '弗過遇之，位不當也。往厲必戒，終不可長也。',
  '弗过遇之，位不当也。往厉必戒，终不可长也。');
INSERT INTO passages VALUES (1065, 62, 'line', NULL, 5,
  '密雲不雨，自我西郊，公弋取彼在穴。',
  '密云不雨，自我西郊，公弋取彼在穴。');
INSERT INTO passages VALUES (1066, 62, 'line_image', NULL, 5,
  '密雲不雨，已上也。',
  '密云不雨，已上也。');
INSERT INTO passages VALUES (1067, 62, 'line', NULL, 6,
  '弗遇過之，飛鳥離之，凶，是謂災眚。',
  '弗遇过之，飞鸟离之，凶，是谓灾眚。');
INSERT INTO passages VALUES (1068, 62, 'line_image', NULL, 6,
  '弗遇過之，已亢也。',
  '弗遇过之，已亢也。');
INSERT INTO passages VALUES (1069, 62, 'xugua', NULL, NULL,
  '有其信者必行之，故受之以《小過》。',
  '有其信者必行之，故受之以《小过》。');
INSERT INTO passages VALUES (1070, 62, 'zagua', NULL, NULL,
  '《小過》、過也。',
  '《小过》、过也。');
INSERT INTO passages VALUES (1071, 63, 'judgement', NULL, NULL,
  '亨，小利貞，初吉終亂。',
  '亨，小利贞，初吉终乱。');
INSERT INTO passages VALUES (1072, 63, 'tuan', NULL, NULL,
  '《既濟》「亨」，小者亨也。利貞，剛柔正而位當也。初吉，柔得中也。「終」止則「亂」，其道窮也。',
  '《既济》“亨”，小者亨也。利贞，刚柔正而位当也。初吉，柔得中也。“终”止则“乱”，其道穷也。');
INSERT INTO passages VALUES (1073, 63, 'image', NULL, NULL,
  '水在火上，既濟。君子以思患而豫防之。',
  '水在火上，既济。君子以思患而豫防之。');
INSERT INTO passages VALUES (1074, 63, 'line', NULL, 1,
  '曳其輪，濡其尾，无咎。',
  '曳其轮，濡其尾，无咎。');
INSERT INTO passages VALUES (1075, 63, 'line_image', NULL, 1,
  '曳其輪，義「无咎」也。',
  '曳其轮，义“无咎”也。');
INSERT INTO passages VALUES (1076, 63, 'line', NULL, 2,
  '婦喪其茀，勿逐，七日得。',
  '妇丧其茀，勿逐，七日得。');
INSERT INTO passages VALUES (1077, 63, 'line_image', NULL, 2,
  '七日得，以中道也。',
  '七日得，以中道也。');
INSERT INTO passages VALUES (1078, 63, 'line', NULL, 3,
  '高宗伐鬼方，三年克之，小人勿用。',
  '高宗伐鬼方，三年克之，小人勿用。');
INSERT INTO passages VALUES (1079, 63, 'line_image', NULL, 3,
  '三年克之，憊也。',
  '三年克之，惫也。');
INSERT INTO passages VALUES (1080, 63, 'line', NULL, 4,
  '繻有衣袽，終日戒。',
  '繻有衣袽，终日戒。');
INSERT INTO passages VALUES (1081, 63, 'line_image', NULL, 4,
  '終日戒，有所疑也。',
  '终日戒，有所疑也。');
INSERT INTO passages VALUES (1082, 63, 'line', NULL, 5,
  '東鄰殺牛，不如西鄰之禴祭，實受其福。',
  '东邻杀牛，不如西邻之禴祭，实受其福。');
INSERT INTO passages VALUES (1083, 63, 'line_image', NULL, 5,
  '東鄰殺牛，「不如西鄰」之時也。實受其福，吉大來也。',
  '东邻杀牛，“不如西邻”之时也。实受其福，吉大来也。');
INSERT INTO passages VALUES (1084, 63, 'line', NULL, 6,
  '濡其首，厲。',
  '濡其首，厉。');
INSERT INTO passages VALUES (1085, 63, 'line_image', NULL, 6,
  '濡其首、厲，何可久也？',
  '濡其首、厉，何可久也？');
INSERT INTO passages VALUES (1086, 63, 'xugua', NULL, NULL,
  '有過物者必濟，故受之以《既濟》。',
  '有过物者必济，故受之以《既济》。');
INSERT INTO passages VALUES (1087, 63, 'zagua', NULL, NULL,
  '《既濟》、定也。',
  '《既济》、定也。');
INSERT INTO passages VALUES (1088, 64, 'judgement', NULL, NULL,
  '亨，小狐汔濟，濡其尾，无攸利。',
  '亨，小狐汔济，濡其尾，无攸利。');
INSERT INTO passages VALUES (1089, 64, 'tuan', NULL, NULL,
  '《未濟》亨，柔得中也。小狐汔濟，未出中也。濡其尾、无攸利，不續終也。雖不當位、剛柔應也。',
  '《未济》亨，柔得中也。小狐汔济，未出中也。濡其尾、无攸利，不续终也。虽不当位、刚柔应也。');
INSERT INTO passages VALUES (1090, 64, 'image', NULL, NULL,
  '火在水上，未濟。君子以慎辨物居方。',
  '火在水上，未济。君子以慎辨物居方。');
INSERT INTO passages VALUES (1091, 64, 'line', NULL, 1,
  '濡其尾，吝。',
  '濡其尾，吝。');
INSERT INTO passages VALUES (1092, 64, 'line_image', NULL, 1,
  '濡其尾，亦不知極也。',
  '濡其尾，亦不知极也。');
INSERT INTO passages VALUES (1093, 64, 'line', NULL, 2,
  '曳其輪，貞吉。',
  '曳其轮，贞吉。');
INSERT INTO passages VALUES (1094, 64, 'line_image', NULL, 2,
  '九二貞吉，中以行正也。',
  '九二贞吉，中以行正也。');
INSERT INTO passages VALUES (1095, 64, 'line', NULL, 3,
  '未濟，征凶，利涉大川。',
  '未济，征凶，利涉大川。');
INSERT INTO passages VALUES (1096, 64, 'line_image', NULL, 3,
  '未濟征凶，位不當也。',
  '未济征凶，位不当也。');
INSERT INTO passages VALUES (1097, 64, 'line', NULL, 4,
  '貞吉，悔亡，震用伐鬼方，三年有賞于大國。',
  '贞吉，悔亡，震用伐鬼方，三年有赏于大国。');
INSERT INTO passages VALUES (1098, 64, 'line_image', NULL, 4,
  '貞吉悔亡，志行也。',
  '贞吉悔亡，志行也。');
INSERT INTO passages VALUES (1099, 64, 'line', NULL, 5,
  '貞吉，无悔。君子之光，有孚，吉。',
  '贞吉，无悔。君子之光，有孚，吉。');
INSERT INTO passages VALUES (1100, 64, 'line_image', NULL, 5,
  '君子之光，其暉「吉」也。',
  '君子之光，其晖“吉”也。');
INSERT INTO passages VALUES (1101, 64, 'line', NULL, 6,
  '有孚于飲酒，无咎。濡其首，有孚失是。',
  '有孚于饮酒，无咎。濡其首，有孚失是。');
INSERT INTO passages VALUES (1102, 64, 'line_image', NULL, 6,
  '飲酒濡首，亦不知節也。',
  '饮酒濡首，亦不知节也。');
INSERT INTO passages VALUES (1103, 64, 'xugua', NULL, NULL,
  '物不可窮也，故受之以《未濟》，終焉。',
  '物不可穷也，故受之以《未济》，终焉。');
INSERT INTO passages VALUES (1104, 64, 'zagua', NULL, NULL,
  '《未濟》、男之窮也。',
  '《未济》、男之穷也。');
INSERT INTO passages VALUES (1105, NULL, 'paragraph', '系辞上', 1,
  '天尊地卑，乾坤定矣。卑高以陳，貴賤位矣。動靜有常，剛柔斷矣。方以類聚，物以群分，吉凶生矣。在天成象，在地成形，變化見矣。是故剛柔相摩，八卦相盪，鼓之以雷霆，潤之以風雨。日月運行，一寒一暑。乾道成男，坤道成女，乾知大始，坤作成物。乾以易知，坤以簡能。易則易知，簡則易從。易知則有親，易從則有功。有親則可久，有功則可大。可久則賢人之德，可大則賢人之業。易簡而天下之理得矣。天下之理得，而成位乎其中矣。',
  '天尊地卑，乾坤定矣。卑高以陈，贵贱位矣。动静有常，刚柔断矣。方以类聚，物以群分，吉凶生矣。在天成象，在地成形，变化见矣。是故刚柔相摩，八卦相荡，鼓之以雷霆，润之以风雨。日月运行，一寒一暑。乾道成男，坤道成女，乾知大始，坤作成物。乾以易知，坤以简能。易则易知，简则易从。易知则有亲，易从则有功。有亲则可久，有功则可大。可久则贤人之德，可大则贤人之业。易简而天下之理得矣。天下之理得，而成位乎其中矣。');
INSERT INTO passages VALUES (1106, NULL, 'paragraph', '系辞上', 2,
  '聖人設卦觀象，繫辭焉而明吉凶。剛柔相推而生變化。是故吉凶者、失得之象也，悔吝者、憂虞之象也，變化者、進退之象也，剛柔者、晝夜之象也。六爻之動、三極之道也。是故君子所居而安者、《易》之序也，所樂而玩者、爻之辭也。是故君子居則觀其象而玩其辭，動則觀其變而玩其占，是以自天祐之，吉无不利。',
  '圣人设卦观象，系辞焉而明吉凶。刚柔相推而生变化。是故吉凶者、失得之象也，悔吝者、忧虞之象也，变化者、进退之象也，刚柔者、昼夜之象也。六爻之动、三极之道也。是故君子所居而安者、《易》之序也，所乐而玩者、爻之辞也。是故君子居则观其象而玩其辞，动则观其变而玩其占，是以自天祐之，吉无不利。');
INSERT INTO passages VALUES (1107, NULL, 'paragraph', '系辞上', 3,
  '彖者、言乎象者也，爻者、言乎變者也，吉凶者、言乎其失得也，悔吝者、言乎其小疵也，无咎者、善補過也。是故列貴賤者存乎位，齊小大者存乎卦，辯吉凶者存乎辭，憂悔吝者存乎介，震无咎者存乎悔。是故卦有小大，辭有險易。辭也者、各指其所之。',
  '彖者、言乎象者也，爻者、言乎变者也，吉凶者、言乎其失得也，悔吝者、言乎其小疵也，无咎者、善补过也。是故列贵贱者存乎位，齐小大者存乎卦，辨吉凶者存乎辞，忧悔吝者存乎介，震无咎者存乎悔。是故卦有小大，辞有险易。辞也者、各指其所之。');
INSERT INTO passages VALUES (1108, NULL, 'paragraph', '系辞上', 4,
  '《易》與天地準，故能彌綸天地之道。仰以觀於天文，俯以察於地理，是故知幽明之故。原始反終，故知死生之說。精氣為物，遊魂為變，是故知鬼神之情狀。與天地相似，故不違。知周乎萬物，而道濟天下，故不過。旁行而不流，樂天知命，故不憂。安土敦乎仁，故能愛。範圍天地之化而不過，曲成萬物而不遺，通乎晝夜之道而知，故神无方而易无體。',
  '《易》与天地准，故能弥纶天地之道。仰以观于天文，俯以察于地理，是故知幽明之故。原始反终，故知死生之说。精气为物，游魂为变，是故知鬼神之情状。与天地相似，故不违。知周乎万物，而道济天下，故不过。旁行而不流，乐天知命，故不忧。安土敦乎仁，故能爱。范围天地之化而不过，曲成万物而不遗，通乎昼夜之道而知，故神无方而易无体。');
INSERT INTO passages VALUES (1109, NULL, 'paragraph', '系辞上', 5,
  '一陰一陽之謂道，繼之者善也，成之者性也。仁者見之謂之仁，知者見之謂之知，百姓日用而不知，故君子之道鮮矣。顯諸仁，藏諸用，鼓萬物而不與聖人同憂，盛德大業至矣哉！富有之謂大業，日新之謂盛德。生生之謂易，成象之謂乾，效法之謂坤，極數知來之謂占，通變之謂事，陰陽不測之謂神。',
  '一阴一阳之谓道，继之者善也，成之者性也。仁者见之谓之仁，知者见之谓之知，百姓日用而不知，故君子之道鲜矣。显诸仁，藏诸用，鼓万物而不与圣人同忧，盛德大业至矣哉！富有之谓大业，日新之谓盛德。生生之谓易，成象之谓乾，效法之谓坤，极数知来之谓占，通变之谓事，阴阳不测之谓神。');
INSERT INTO passages VALUES (1110, NULL, 'paragraph', '系辞上', 6,
  '夫《易》、廣矣大矣，以言乎遠則不禦，以言乎邇則靜而正，以言乎天地之間則備矣。夫乾，其靜也專，其動也直，是以大生焉。夫坤，其靜也翕，其動也闢，是以廣生焉。廣大配天地，變通配四時，陰陽之義配日月，易簡之善配至德。',
  '夫《易》、广矣大矣，以言乎远则不御，以言乎迩则静而正，以言乎天地之间则备矣。夫乾，其静也专，其动也直，是以大生焉。夫坤，其静也翕，其动也辟，是以广生焉。广大配天地，变通配四时，阴阳之义配日月，易简之善配至德。');
INSERT INTO passages VALUES (1111, NULL, 'paragraph', '系辞上', 7,
  '子曰：「《易》、其至矣乎！夫《易》、聖人所以崇德而廣業也。知崇禮卑，崇效天，卑法地。天地設位，而《易》行乎其中矣。成性存存，道義之門。」',
  '子曰：“《易》、其至矣乎！夫《易》、圣人所以崇德而广业也。知崇礼卑，崇效天，卑法地。天地设位，而《易》行乎其中矣。成性存存，道义之门。”');
INSERT INTO passages VALUES (1112, NULL, 'paragraph', '系辞上', 8,
  '聖人有以見天下之賾，而擬諸其形容，象其物宜，是故謂之象。聖人有以見天下之動，而觀其會通，以行其典禮，繫辭焉以斷其吉凶，是故謂之爻，言天下之至賾而不可惡也，言天下之至動而不可亂也。擬之而後言，議之而後動，擬議以成其變化。「鳴鶴在陰，其子和之。我有好爵，吾與爾靡之。」子曰：「君子居其室，出其言善，則千里之外應之，況其邇者乎？居其室，出其言不善，則千里之外違之，況其邇者乎？言出乎身，加乎民；行發乎邇，見乎遠。言行、君子之樞機。樞機之發、榮辱之主也，言行、君子之所以動天地也。可不慎乎！」「同人先號咷而後笑。」子曰：「君子之道，或出或處，或默或語。二人同心，其利斷金。同心之言，其臭如蘭。」「初六：藉用白茅，无咎。」子曰：「苟錯諸地而可矣，藉之用茅，何咎之有？慎之至也。夫茅之為物薄，而用可重也。慎斯術也以往，其无所失矣。」「勞謙，君子有終，吉。」子曰：「勞而不伐，有功而不德，厚之至也。語以其功下人者也。德言盛，禮言恭。謙也者、致恭以存其位者也。」「亢龍有悔。」子曰：「貴而无位，高而无民，賢人在下位而无輔，是以動而有悔也。」「不出戶庭，无咎。」子曰：「亂之所生也，則言語以為階。君不密則失臣，臣不密則失身，幾事不密則害成。是以君子慎密而不出也。」子曰：「作《易》者、其知盜乎？《易》曰：『負且乘，致寇至。』負也者、小人之事也，乘也者、君子之器也。小人而乘君子之器，盜思奪之矣。上慢下暴，盜思伐之矣。慢藏誨盜，冶容誨淫。《易》曰：『負且乘，致寇至。』盜之招也。」',
  '圣人有以见天下之赜，而拟诸其形容，象其物宜，是故谓之象。圣人有以见天下之动，而观其会通，以行其典礼，系辞焉以断其吉凶，是故谓之爻，言天下之至赜而不可恶也，言天下之至动而不可乱也。拟之而后言，议之而后动，拟议以成其变化。“鸣鹤在阴，其子和之。我有好爵，吾与尔靡之。”子曰：“君子居其室，出其言善，则千里之外应之，况其迩者乎？居其室，出其言不善，则千里之外违之，况其迩者乎？言出乎身，加乎民；行发乎迩，见乎远。言行、君子之枢机。枢机之发、荣辱之主也，言行、君子之所以动天地也。可不慎乎！”“同人先号咷而后笑。”子曰：“君子之道，或出或处，或默或语。二人同心，其利断金。同心之言，其臭如兰。”“初六：藉用白茅，无咎。”子曰：“苟错诸地而可矣，藉之用茅，何咎之有？慎之至也。夫茅之为物薄，而用可重也。慎斯术也以往，其无所失矣。”“劳谦，君子有终，吉。”子曰：“劳而不伐，有功而不德，厚之至也。语以其功下人者也。德言盛，礼言恭。谦也者、致恭以存其位者也。”“亢龙有悔。”子曰：“贵而无位，高而无民，贤人在下位而无辅，是以动而有悔也。”“不出户庭，无咎。”子曰：“乱之所生也，则言语以为阶。君不密则失臣，臣不密则失身，几事不密则害成。是以君子慎密而不出也。”子曰：“作《易》者、其知盗乎？《易》曰：‘负且乘，致寇至。’负也者、小人之事也，乘也者、君子之器也。小人而乘君子之器，盗思夺之矣。上慢下暴，盗思伐之矣。慢藏诲盗，冶容诲淫。《易》曰：‘负且乘，致寇至。’盗之招也。”');
INSERT INTO passages VALUES (1113, NULL, 'paragraph', '系辞上', 9,
  '大衍之數五十，其用四十有九。分而為二以象兩。掛一以象三，揲之以四以象四時，歸奇於扐以象閏。五歲再閏，故再扐而後掛。天數五，地數五。五位相得而各有合，天數二十有五，地數三十，凡天地之數五十有五，此所以成變化而行鬼神也。《乾》之策二百一十有六，《坤》之策百四十有四，凡三百有六十，當期之日。二篇之策萬有一千五百二十，當萬物之數也。是故四營而成《易》，十有八變而成卦，八卦而小成。引而伸之，觸類而長之，天下之能事畢矣。顯道、神德行，是故可與酬酢，可與祐神矣。子曰：「知變化之道者，其知神之所為乎。」',
  '大衍之数五十，其用四十有九。分而为二以象两。挂一以象三，揲之以四以象四时，归奇于扐以象闰。五岁再闰，故再扐而后挂。天数五，地数五。五位相得而各有合，天数二十有五，地数三十，凡天地之数五十有五，此所以成变化而行鬼神也。《乾》之策二百一十有六，《坤》之策百四十有四，凡三百有六十，当期之日。二篇之策万有一千五百二十，当万物之数也。是故四营而成《易》，十有八变而成卦，八卦而小成。引而伸之，触类而长之，天下之能事毕矣。显道、神德行，是故可与酬酢，可与祐神矣。子曰：“知变化之道者，其知神之所为乎。”');
INSERT INTO passages VALUES (1114, NULL, 'paragraph', '系辞上', 10,
  '《易》有聖人之道四焉：以言者尚其辭，以動者尚其變，以制器者尚其象，以卜筮者尚其占。是以君子將有為也，將有行也，問焉而以言。其受命也如響。无有遠近幽深，遂知來物。非天下之至精，其孰能與於此。參伍以變，錯綜其數。通其變，遂成天下之文；極其數，遂定天下之象。非天下之至變，其孰能與於此？《易》无思也，无為也，寂然不動，感而遂通天下之故。非天下之至神，其孰能與於此？夫《易》、聖人之所以極深而研幾也。唯深也，故能通天下之志；唯幾也，故能成天下之務；唯神也，故不疾而速，不行而至。子曰：「《易》有聖人之道四焉」者，此之謂也。天一，地二；天三，地四；天五，地六；天七，地八；天九，地十。',
  '《易》有圣人之道四焉：以言者尚其辞，以动者尚其变，以制器者尚其象，以卜筮者尚其占。是以君子将有为也，将有行也，问焉而以言。其受命也如响。无有远近幽深，遂知来物。非天下之至精，其孰能与于此。参伍以变，错综其数。通其变，遂成天下之文；极其数，遂定天下之象。非天下之至变，其孰能与于此？《易》无思也，无为也，寂然不动，感而遂通天下之故。非天下之至神，其孰能与于此？夫《易》、圣人之所以极深而研几也。唯深也，故能通天下之志；唯几也，故能成天下之务；唯神也，故不疾而速，不行而至。子曰：“《易》有圣人之道四焉”者，此之谓也。天一，地二；天三，地四；天五，地六；天七，地八；天九，地十。');
INSERT INTO passages VALUES (1115, NULL, 'paragraph', '系辞上', 11,
  '子曰：「夫《易》、何為者也？夫《易》、開物成務，冒天下之道，如斯而已者也。」是故聖人以通天下之志，以定天下之業，以斷天下之疑。是故蓍之德圓而神，卦之德方以知，六爻之義易以貢。聖人以此洗心，退藏於密，吉凶與民同患。神以知來，知以藏往，其孰能與此哉！古之聰明叡知神武而不殺者夫！是以明於天之道，而察於民之故，是興神物以前民用。聖人以此齊戒，以神明其德夫。是故闔戶謂之坤，闢戶謂之乾，一闔一闢謂之變，往來不窮謂之通，見乃謂之象，形乃謂之器，制而用之謂之法，利用出入，民咸用之謂之神。是故《易》有太極，是生兩儀。兩儀生四象。四象生八卦。八卦定吉凶。吉凶生大業。是故法象莫大乎天地。變通莫大乎四時。縣象著明莫大乎日月。崇高莫大乎富貴。備物致用，立成器，以為天下利，莫大乎聖人。探賾索隱，鉤深致遠，以定天下之吉凶，成天下之亹亹者，莫大乎蓍龜。是故天生神物，聖人則之。天地變化，聖人效之。天垂象，見吉凶，聖人象之。河出圖，洛出書，聖人則之。《易》有四象，所以示也。繫辭焉，所以告也。定之以吉凶，所以斷也。',
  '子曰：“夫《易》、何为者也？夫《易》、开物成务，冒天下之道，如斯而已者也。”是故圣人以通天下之志，以定天下之业，以断天下之疑。是故蓍之德圆而神，卦之德方以知，六爻之义易以贡。圣人以此洗心，退藏于密，吉凶与民同患。神以知来，知以藏往，其孰能与此哉！古之聪明睿知神武而不杀者夫！是以明于天之道，而察于民之故，是兴神物以前民用。圣人以此齐戒，以神明其德夫。是故阖户谓之坤，辟户谓之乾，一阖一辟谓之变，往来不穷谓之通，见乃谓之象，形乃谓之器，制而用之谓之法，利用出入，民咸用之谓之神。是故《易》有太极，是生两仪。两仪生四象。四象生八卦。八卦定吉凶。吉凶生大业。是故法象莫大乎天地。变通莫大乎四时。悬象著明莫大乎日月。崇高莫大乎富贵。备物致用，立成器，以为天下利，莫大乎圣人。探赜索隐，钩深致远，以定天下之吉凶，成天下之亹亹者，莫大乎蓍龟。是故天生神物，圣人则之。天地变化，圣人效之。天垂象，见吉凶，圣人象之。河出图，洛出书，圣人则之。《易》有四象，所以示也。系辞焉，所以告也。定之以吉凶，所以断也。');
INSERT INTO passages VALUES (1116, NULL, 'paragraph', '系辞上', 12,
  '《易》曰：「自天祐之，吉无不利。」子曰：「祐者、助也。天之所助者、順也，人之所助者、信也。履信思乎順，又以尚賢也。是以自天祐之，吉无不利也。」子曰：「書不盡言，言不盡意。」然則聖人之意，其不可見乎？子曰：「聖人立象以盡意，設卦以盡情偽，繫辭焉以盡其言。變而通之以盡利，鼓之舞之以盡神。」乾坤、其《易》之縕邪？乾坤成列，而《易》立乎其中矣。乾坤毀，則无以見《易》。《易》不可見，則乾坤或幾乎息矣。是故形而上者謂之道，形而下者謂之器。化而裁之謂之變，推而行之謂之通，舉而錯之天下之民謂之事業。是故夫象、聖人有以見天下之賾，而擬諸其形容，象其物宜，是故謂之象。聖人有以見天下之動，而觀其會通，以行其典禮，繫辭焉以斷其吉凶，是故謂之爻。極天下之賾者存乎卦，鼓天下之動者存乎辭，化而裁之存乎變，推而行之存乎通，神而明之存乎其人，默而成之，不言而信，存乎德行。',
  '《易》曰：“自天祐之，吉无不利。”子曰：“祐者、助也。天之所助者、顺也，人之所助者、信也。履信思乎顺，又以尚贤也。是以自天祐之，吉无不利也。”子曰：“书不尽言，言不尽意。”然则圣人之意，其不可见乎？子曰：“圣人立象以尽意，设卦以尽情伪，系辞焉以尽其言。变而通之以尽利，鼓之舞之以尽神。”乾坤、其《易》之缊邪？乾坤成列，而《易》立乎其中矣。乾坤毁，则无以见《易》。《易》不可见，则乾坤或几乎息矣。是故形而上者谓之道，形而下者谓之器。化而裁之谓之变，推而行之谓之通，举而错之天下之民谓之事业。是故夫象、圣人有以见天下之赜，而拟诸其形容，象其物宜，是故谓之象。圣人有以见天下之动，而观其会通，以行其典礼，系辞焉以断其吉凶，是故谓之爻。极天下之赜者存乎卦，鼓天下之动者存乎辞，化而裁之存乎变，推而行之存乎通，神而明之存乎其人，默而成之，不言而信，存乎德行。');
INSERT INTO passages VALUES (1117, NULL, 'paragraph', '系辞下', 1,
  '八卦成列，象在其中矣。因而重之，爻在其中矣。剛柔相推，變在其中矣。繫辭焉而命之，動在其中矣。吉凶悔吝者、生乎動者也，剛柔者、立本者也，變通者、趣時者也，吉凶者、貞勝者也。天地之道，貞觀者也。日月之道、貞明者也，天下之動、貞夫一者也。夫乾、確然示人易矣，夫坤、隤然示人簡矣。爻也者、效此者也，象也者、像此者也。爻象動乎內，吉凶見乎外，功業見乎變，聖人之情見乎辭。天地之大德曰生，聖人之大寶曰位。何以守位曰仁，何以聚人曰財，理財正辭、禁民為非曰義。',
  '八卦成列，象在其中矣。因而重之，爻在其中矣。刚柔相推，变在其中矣。系辞焉而命之，动在其中矣。吉凶悔吝者、生乎动者也，刚柔者、立本者也，变通者、趣时者也，吉凶者、贞胜者也。天地之道，贞观者也。日月之道、贞明者也，天下之动、贞夫一者也。夫乾、确然示人易矣，夫坤、隤然示人简矣。爻也者、效此者也，象也者、像此者也。爻象动乎内，吉凶见乎外，功业见乎变，圣人之情见乎辞。天地之大德曰生，圣人之大宝曰位。何以守位曰仁，何以聚人曰财，理财正辞、禁民为非曰义。');
INSERT INTO passages VALUES (1118, NULL, 'paragraph', '系辞下', 2,
  '古者包犧氏之王天下也，仰則觀象於天，俯則觀法於地，觀鳥獸之文與地之宜，近取諸身，遠取諸物，於是始作八卦，以通神明之德，以類萬物之情。作結繩而為罔罟，以佃以漁，蓋取諸《離》。包犧氏沒，神農氏作，斲木為耜，揉木為耒，耒耨之利，以教天下，蓋取諸《益》。日中為市，致天下之民，聚天下之貨，交易而退，各得其所，蓋取諸《噬嗑》。神農氏沒，黃帝、堯、舜氏作，通其變，使民不倦，神而化之，使民宜之。《易》，窮則變，變則通，通則久。是以自天祐之，吉无不利。黃帝、堯、舜垂衣裳而天下治，蓋取諸《乾》《坤》。刳木為舟，剡木為楫，舟楫之利，以濟不通，致遠以利天下，蓋取諸《渙》。服牛乘馬，引重致遠，以利天下，蓋取諸《隨》。重門擊柝，以待暴客，蓋取諸《豫》。斷木為杵，掘地為臼，臼、杵之利，萬民以濟，蓋取諸《小過》。弦木為弧，剡木為矢，弧、矢之利，以威天下，蓋取諸《睽》。上古穴居而野處，後世聖人易之以宮室，上棟下宇，以待風雨，蓋取諸《大壯》。古之葬者，厚衣之以薪，葬之中野，不封不樹，喪期无數。後世聖人易之以棺椁，蓋取諸《大過》。上古結繩而治，後世聖人易之以書契，百官以治，萬民以察，蓋取諸《夬》。',
  '古者包牺氏之王天下也，仰则观象于天，俯则观法于地，观鸟兽之文与地之宜，近取诸身，远取诸物，于是始作八卦，以通神明之德，以类万物之情。作结绳而为罔罟，以佃以渔，盖取诸《离》。包牺氏没，神农氏作，斫木为耜，揉木为耒，耒耨之利，以教天下，盖取诸《益》。日中为市，致天下之民，聚天下之货，交易而退，各得其所，盖取诸《噬嗑》。神农氏没，黄帝、尧、舜氏作，通其变，使民不倦，神而化之，使民宜之。《易》，穷则变，变则通，通则久。是以自天祐之，吉无不利。黄帝、尧、舜垂衣裳而天下治，盖取诸《乾》《坤》。刳木为舟，剡木为楫，舟楫之利，以济不通，致远以利天下，盖取诸《涣》。服牛乘马，引重致远，以利天下，盖取诸《随》。重门击柝，以待暴客，盖取诸《豫》。断木为杵，掘地为臼，臼、杵之利，万民以济，盖取诸《小过》。弦木为弧，剡木为矢，弧、矢之利，以威天下，盖取诸《睽》。上古穴居而野处，后世圣人易之以宫室，上栋下宇，以待风雨，盖取诸《大壮》。古之葬者，厚衣之以薪，葬之中野，不封不树，丧期无数。后世圣人易之以棺椁，盖取诸《大过》。上古结绳而治，后世圣人易之以书契，百官以治，万民以察，盖取诸《夬》。');
INSERT INTO passages VALUES (1119, NULL, 'paragraph', '系辞下', 3,
  '是故《易》者、象也，象也者、像也。彖者、材也，爻也者、效天下之動者也。是故吉凶生而悔吝著也。',
  '是故《易》者、象也，象也者、像也。彖者、材也，爻也者、效天下之动者也。是故吉凶生而悔吝著也。');
INSERT INTO passages VALUES (1120, NULL, 'paragraph', '系辞下', 4,
  '陽卦多陰，陰卦多陽，其故何也？陽卦奇，陰卦耦。其德行何也？陽、一君而二民，君子之道也；陰、二君而一民，小人之道也。',
  '阳卦多阴，阴卦多阳，其故何也？阳卦奇，阴卦耦。其德行何也？阳、一君而二民，君子之道也；阴、二君而一民，小人之道也。');
INSERT INTO passages VALUES (1121, NULL, 'paragraph', '系辞下', 5,
  '《易》曰：「憧憧往來，朋從爾思。」子曰：「天下何思何慮？天下同歸而殊塗，一致而百慮。天下何思何慮？日往則月來，月往則日來，日月相推而明生焉。寒往則暑來，暑往則寒來，寒暑相推而歲成焉。往者屈也，來者信也，屈、信相感而利生焉。尺蠖之屈，以求信也。龍蛇之蟄，以存身也。精義入神，以致用也。利用安身，以崇德也。過此以往，未之或知也。窮神知化，德之盛也。」《易》曰：「困于石，據于蒺蔾，入于其宮，不見其妻，凶。」子曰：「非所困而困焉，名必辱。非所據而據焉，身必危。既辱且危，死期將至，妻其可得見耶！」《易》曰：「公用射隼于高墉之上，獲之，无不利。」子曰：「隼者、禽也，弓矢者、器也，射之者、人也。君子藏器於身，待時而動，何不利之有？動而不括，是以出而有獲，語成器而動者也。」子曰：「小人不恥不仁，不畏不義，不見利不勸，不威不懲。小懲而大誡，此小人之福也。《易》曰：『屨校滅趾，无咎。』此之謂也。」「善不積不足以成名，惡不積不足以滅身。小人以小善為无益而弗為也，以小惡為无傷而弗去也，故惡積而不可揜，罪大而不可解。《易》曰：『何校滅耳，凶。』」子曰：「危者、安其位者也，亡者、保其存者也，亂者、有其治者也。是故君子安而不忘危，存而不忘亡，治而不忘亂，是以身安而國家可保也。《易》曰：『其亡其亡，繫于苞桑。』」子曰：「德薄而位尊，知小而謀大，力小而任重，鮮不及矣。《易》曰：『鼎折足，覆公餗，其形渥，凶。』言不勝其任也。」子曰：「知幾其神乎！君子上交不諂，下交不瀆，其知幾乎？幾者、動之微、吉之先見者也。君子見幾而作。不俟終日。《易》曰：『介于石，不終日，貞吉。』介如石焉，寧用終日，斷可識矣。君子知微知彰，知柔知剛，萬夫之望。」子曰：「顏氏之子，其殆庶幾乎？有不善未嘗不知，知之未嘗復行也。《易》曰：『不遠復，无祗悔，元吉。』」天地絪縕，萬物化醇。男女構精，萬物化生。《易》曰：『三人行則損一人，一人行則得其友。』言致一也。子曰：「君子安其身而後動，易其心而後語，定其交而後求。君子脩此三者，故全也。危以動，則民不與也。懼以語，則民不應也。无交而求，則民不與也。莫之與，則傷之者至矣。《易》曰：『莫益之，或擊之，立心勿恆，凶。』」',
  '《易》曰：“憧憧往来，朋从尔思。”子曰：“天下何思何虑？天下同归而殊涂，一致而百虑。天下何思何虑？日往则月来，月往则日来，日月相推而明生焉。寒往则暑来，暑往则寒来，寒暑相推而岁成焉。往者屈也，来者信也，屈、信相感而利生焉。尺蠖之屈，以求信也。龙蛇之蛰，以存身也。精义入神，以致用也。利用安身，以崇德也。过此以往，未之或知也。穷神知化，德之盛也。”《易》曰：“困于石，据于蒺藜，入于其宫，不见其妻，凶。”子曰：“非所困而困焉，名必辱。非所据而据焉，身必危。既辱且危，死期将至，妻其可得见耶！”《易》曰：“公用射隼于高墉之上，获之，无不利。”子曰：“隼者、禽也，弓矢者、器也，射之者、人也。君子藏器于身，待时而动，何不利之有？动而不括，是以出而有获，语成器而动者也。”子曰：“小人不耻不仁，不畏不义，不见利不劝，不威不惩。小惩而大诫，此小人之福也。《易》曰：‘屦校灭趾，无咎。’此之谓也。”“善不积不足以成名，恶不积不足以灭身。小人以小善为无益而弗为也，以小恶为无伤而弗去也，故恶积而不可掩，罪大而不可解。《易》曰：‘何校灭耳，凶。’”子曰：“危者、安其位者也，亡者、保其存者也，乱者、有其治者也。是故君子安而不忘危，存而不忘亡，治而不忘乱，是以身安而国家可保也。《易》曰：‘其亡其亡，系于苞桑。’”子曰：“德薄而位尊，知小而谋大，力小而任重，鲜不及矣。《易》曰：‘鼎折足，覆公餗，其形渥，凶。’言不胜其任也。”子曰：“知几其神乎！君子上交不谄，下交不渎，其知几乎？几者、动之微、吉之先见者也。君子见几而作。不俟终日。《易》曰：‘介于石，不终日，贞吉。’介如石焉，宁用终日，断可识矣。君子知微知彰，知柔知刚，万夫之望。”子曰：“颜氏之子，其殆庶几乎？有不善未尝不知，知之未尝复行也。《易》曰：‘不远复，无祗悔，元吉。’”天地絪缊，万物化醇。男女构精，万物化生。《易》曰：‘三人行则损一人，一人行则得其友。’言致一也。子曰：“君子安其身而后动，易其心而后语，定其交而后求。君子修此三者，故全也。危以动，则民不与也。惧以语，则民不应也。无交而求，则民不与也。莫之与，则伤之者至矣。《易》曰：‘莫益之，或击之，立心勿恒，凶。’”');
INSERT INTO passages VALUES (1122, NULL, 'paragraph', '系辞下', 6,
  '子曰：「乾坤，其《易》之門邪？」乾、陽物也，坤、陰物也。陰陽合德，而剛柔有體。以體天地之撰，以通神明之德。其稱名也，雜而不越。於稽其類，其衰世之意邪？夫《易》、彰往而察來，而微顯、闡幽，開而當名，辨物正言，斷辭則備矣。其稱名也小，其取類也大。其旨遠，其辭文，其言曲而中，其事肆而隱。因貳以濟民行，以明失得之報。',
  '子曰：“乾坤，其《易》之门邪？”乾、阳物也，坤、阴物也。阴阳合德，而刚柔有体。以体天地之撰，以通神明之德。其称名也，杂而不越。于稽其类，其衰世之意邪？夫《易》、彰往而察来，而微显、阐幽，开而当名，辨物正言，断辞则备矣。其称名也小，其取类也大。其旨远，其辞文，其言曲而中，其事肆而隐。因贰以济民行，以明失得之报。');
INSERT INTO passages VALUES (1123, NULL, 'paragraph', '系辞下', 7,
  '《易》之興也，其於中古乎？作《易》者、其有憂患乎？是故《履》、德之基也，《謙》、德之柄也，《復》、德之本也，《恆》、德之固也，《損》、德之脩也，《益》、德之裕也，《困》、德之辨也，《井》、德之地也，《巽》、德之制也，《履》、和而至，《謙》、尊而光，《復》、小而辨於物，《恆》、雜而不厭，《損》、先難而後易，《益》、長裕而不設，《困》、窮而通，《井》、居其所而遷，《巽》、稱而隱。《履》以和行，《謙》以制禮，《復》以自知，《恆》以一德，《損》以遠害，《益》以興利，《困》以寡怨，《井》以辯義，《巽》以行權。',
  '《易》之兴也，其于中古乎？作《易》者、其有忧患乎？是故《履》、德之基也，《谦》、德之柄也，《复》、德之本也，《恒》、德之固也，《损》、德之修也，《益》、德之裕也，《困》、德之辨也，《井》、德之地也，《巽》、德之制也，《履》、和而至，《谦》、尊而光，《复》、小而辨于物，《恒》、杂而不厌，《损》、先难而后易，《益》、长裕而不设，《困》、穷而通，《井》、居其所而迁，《巽》、称而隐。《履》以和行，《谦》以制礼，《复》以自知，《恒》以一德，《损》以远害，《益》以兴利，《困》以寡怨，《井》以辨义，《巽》以行权。');
INSERT INTO passages VALUES (1124, NULL, 'paragraph', '系辞下', 8,
  '《易》之為書也不可遠，為道也屢遷，變動不居，周流六虛，上下无常，剛柔相易，不可為典要，唯變所適。其出入以度外內，使知懼。又明於憂患與故。无有師保，如臨父母。初率其辭而揆其方，既有典常。苟非其人，道不虛行。',
  '《易》之为书也不可远，为道也屡迁，变动不居，周流六虚，上下无常，刚柔相易，不可为典要，唯变所适。其出入以度外内，使知惧。又明于忧患与故。无有师保，如临父母。初率其辞而揆其方，既有典常。苟非其人，道不虚行。');
INSERT INTO passages VALUES (1125, NULL, 'paragraph', '系辞下', 9,
  '《易》之為書也，原始要終，以為質也。六爻相雜，唯其時物也。其初難知，其上易知，本末也。初辭擬之，卒成之終。若夫雜物撰德，辯是與非，則非其中爻不備。噫亦要存亡吉凶，則居可知矣。知者觀其彖辭，則思過半矣。二與四同功而異位，其善不同，二多譽，四多懼，近也。柔之為道不利遠者。其要无咎，其用柔中也。三與五同功而異位，三多凶，五多功，貴賤之等也。其柔危，其剛勝邪？',
  '《易》之为书也，原始要终，以为质也。六爻相杂，唯其时物也。其初难知，其上易知，本末也。初辞拟之，卒成之终。若夫杂物撰德，辨是与非，则非其中爻不备。噫亦要存亡吉凶，则居可知矣。知者观其彖辞，则思过半矣。二与四同功而异位，其善不同，二多誉，四多惧，近也。柔之为道不利远者。其要无咎，其用柔中也。三与五同功而异位，三多凶，五多功，贵贱之等也。其柔危，其刚胜邪？');
INSERT INTO passages VALUES (1126, NULL, 'paragraph', '系辞下', 10,
  '《易》之為書也，廣大悉備。有天道焉，有人道焉，有地道焉。兼三材而兩之，故六。六者非它也，三材之道也。道有變動，故曰爻。爻有等，故曰物。物相雜，故曰文。文不當，故吉凶生焉。',
  '《易》之为书也，广大悉备。有天道焉，有人道焉，有地道焉。兼三材而两之，故六。六者非它也，三材之道也。道有变动，故曰爻。爻有等，故曰物。物相杂，故曰文。文不当，故吉凶生焉。');
INSERT INTO passages VALUES (1127, NULL, 'paragraph', '系辞下', 11,
  '《易》之興也，其當殷之末世，周之盛德邪？當文王與紂之事邪？是故其辭危。危者使平，易者使傾。其道甚大，百物不廢。懼以終始，其要无咎，此之謂《易》之道也。',
  '《易》之兴也，其当殷之末世，周之盛德邪？当文王与纣之事邪？是故其辞危。危者使平，易者使倾。其道甚大，百物不废。惧以终始，其要无咎，此之谓《易》之道也。');
INSERT INTO passages VALUES (1128, NULL, 'paragraph', '系辞下', 12,
  '夫乾、天下之至健也，德行恆易以知險。夫坤、天下之至順也，德行恆簡以知阻。能說諸心，能研諸侯之慮，定天下之吉凶，成天下之亹亹者。是故變化云為，吉事有祥。象事知器，占事知來。天地設位，聖人成能。人謀鬼謀，百姓與能。八卦以象告，爻彖以情言，剛柔雜居，而吉凶可見矣。變動以利言，吉凶以情遷。是故愛惡相攻而吉凶生，遠近相取而悔吝生，情偽相感而利害生。凡《易》之情，近而不相得則凶，或害之，悔且吝。將叛者其辭慚，中心疑者其辭枝，吉人之辭寡，躁人之辭多，誣善之人其辭游，失其守者其辭屈。',
  '夫乾、天下之至健也，德行恒易以知险。夫坤、天下之至顺也，德行恒简以知阻。能说诸心，能研诸侯之虑，定天下之吉凶，成天下之亹亹者。是故变化云为，吉事有祥。象事知器，占事知来。天地设位，圣人成能。人谋鬼谋，百姓与能。八卦以象告，爻彖以情言，刚柔杂居，而吉凶可见矣。变动以利言，吉凶以情迁。是故爱恶相攻而吉凶生，远近相取而悔吝生，情伪相感而利害生。凡《易》之情，近而不相得则凶，或害之，悔且吝。将叛者其辞惭，中心疑者其辞枝，吉人之辞寡，躁人之辞多，诬善之人其辞游，失其守者其辞屈。');
INSERT INTO passages VALUES (1129, NULL, 'paragraph', '说卦', 1,
  '昔者聖人之作《易》也，幽贊於神明而生蓍，參天兩地而倚數，觀變於陰陽而立卦，發揮於剛柔而生爻，和順於道德而理於義，窮理盡性以至於命。',
  '昔者圣人之作《易》也，幽赞于神明而生蓍，参天两地而倚数，观变于阴阳而立卦，发挥于刚柔而生爻，和顺于道德而理于义，穷理尽性以至于命。');
INSERT INTO passages VALUES (1130, NULL, 'paragraph', '说卦', 2,
  '昔者聖人之作《易》也，將以順性命之理，是以立天之道曰陰與陽，立地之道曰柔與剛，立人之道曰仁與義。兼三才而兩之，故《易》六畫而成卦。分陰分陽，迭用柔剛，故《易》六位而成章。',
  '昔者圣人之作《易》也，将以顺性命之理，是以立天之道曰阴与阳，立地之道曰柔与刚，立人之道曰仁与义。兼三才而两之，故《易》六画而成卦。分阴分阳，迭用柔刚，故《易》六位而成章。');
INSERT INTO passages VALUES (1131, NULL, 'paragraph', '说卦', 3,
  '天地定位，山澤通氣，雷風相薄，水火不相射，八卦相錯。數往者順，知來者逆，是故《易》逆數也。',
  '天地定位，山泽通气，雷风相薄，水火不相射，八卦相错。数往者顺，知来者逆，是故《易》逆数也。');
INSERT INTO passages VALUES (1132, NULL, 'paragraph', '说卦', 4,
  '雷以動之，風以散之，雨以潤之，日以烜之，艮以止之，兌以說之，乾以君之，坤以藏之。',
  '雷以动之，风以散之，雨以润之，日以烜之，艮以止之，兑以说之，乾以君之，坤以藏之。');
INSERT INTO passages VALUES (1133, NULL, 'paragraph', '说卦', 5,
  '帝出乎震，齊乎巽，相見乎離，致役乎坤，說言乎兌，戰乎乾，勞乎坎，成言乎艮。萬物出乎震，震東方也。齊乎巽，巽東南也，齊也者、言萬物之絜齊也。離也者、明也，萬物皆相見，南方之卦也。聖人南面而聽天下，嚮明而治，蓋取諸此也。坤也者、地也，萬物皆致養焉，故曰：致役乎坤。兌、正秋也，萬物之所說也，故曰：說言乎兌。戰乎乾，乾、西北之卦也，言陰陽相薄也。坎者、水也，正北方之卦也，勞卦也，萬物之所歸也，故曰：勞乎坎。艮、東北之卦也。萬物之所成終而所成始也。故曰：成言乎艮。',
  '帝出乎震，齐乎巽，相见乎离，致役乎坤，说言乎兑，战乎乾，劳乎坎，成言乎艮。万物出乎震，震东方也。齐乎巽，巽东南也，齐也者、言万物之洁齐也。离也者、明也，万物皆相见，南方之卦也。圣人南面而听天下，向明而治，盖取诸此也。坤也者、地也，万物皆致养焉，故曰：致役乎坤。兑、正秋也，万物之所说也，故曰：说言乎兑。战乎乾，乾、西北之卦也，言阴阳相薄也。坎者、水也，正北方之卦也，劳卦也，万物之所归也，故曰：劳乎坎。艮、东北之卦也。万物之所成终而所成始也。故曰：成言乎艮。');
INSERT INTO passages VALUES (1134, NULL, 'paragraph', '说卦', 6,
  '神也者、妙萬物而為言者也。動萬物者莫疾乎雷，橈萬物者莫疾乎風，燥萬物者莫熯乎火，說萬物者莫說乎澤，潤萬物者莫潤乎水，終萬物、始萬物者、莫盛乎艮。故水火相逮，雷風不相悖，山澤通氣，然後能變化，既成萬物也。',
  '神也者、妙万物而为言者也。动万物者莫疾乎雷，桡万物者莫疾乎风，燥万物者莫熯乎火，说万物者莫说乎泽，润万物者莫润乎水，终万物、始万物者、莫盛乎艮。故水火相逮，雷风不相悖，山泽通气，然后能变化，既成万物也。');
INSERT INTO passages VALUES (1135, NULL, 'paragraph', '说卦', 7,
  '乾、健也，坤、順也，震、動也，巽、入也，坎、陷也，離、麗也，艮、止也，兌、說也。',
  '乾、健也，坤、顺也，震、动也，巽、入也，坎、陷也，离、丽也，艮、止也，兑、说也。');
INSERT INTO passages VALUES (1136, NULL, 'paragraph', '说卦', 8,
  '乾為馬。坤為牛。震為龍。巽為雞。坎為豕。離為雉。艮為狗。兌為羊。',
  '乾为马。坤为牛。震为龙。巽为鸡。坎为豕。离为雉。艮为狗。兑为羊。');
INSERT INTO passages VALUES (1137, NULL, 'paragraph', '说卦', 9,
  '乾為首。坤為腹。震為足。巽為股。坎為耳。離為目。艮為手。兌為口。',
  '乾为首。坤为腹。震为足。巽为股。坎为耳。离为目。艮为手。兑为口。');
INSERT INTO passages VALUES (1138, NULL, 'paragraph', '说卦', 10,
  '乾、天也，故稱乎父。坤、地也，故稱乎母。震一索而得男，故謂之長男。巽一索而得女，故謂之長女。坎再索而得男，故謂之中男。離再索而得女，故謂之中女。艮三索而得男，故謂之少男。兌三索而得女，故謂之少女。',
  '乾、天也，故称乎父。坤、地也，故称乎母。震一索而得男，故谓之长男。巽一索而得女，故谓之长女。坎再索而得男，故谓之中男。离再索而得女，故谓之中女。艮三索而得男，故谓之少男。兑三索而得女，故谓之少女。');
INSERT INTO passages VALUES (1139, NULL, 'paragraph', '说卦', 11,
  '乾為天，為圜，為君，為父，為玉，為金，為寒，為冰，為大赤，為良馬，為老馬，為瘠馬，為駁馬，為木果。坤為地，為母，為布，為釜，為吝嗇，為均，為子母牛，為大輿，為文，為眾，為柄，其於地也為黑。震為雷，為龍，為玄黃，為旉，為大塗，為長子，為決躁，為蒼筤竹，為萑葦。其於馬也，為善鳴，為馵足，為作足，為的顙。其於稼也，為反生。其究為健，為蕃鮮。巽為木，為風，為長女，為繩直，為工，為白，為長，為高，為進退，為不果，為臭。其於人也，為寡髮，為廣顙，為多白眼，為近利市三倍，其究為躁卦。坎為水，為溝瀆，為隱伏，為矯輮，為弓輪。其於人也，為加憂，為心病，為耳痛，為血卦，為赤。其於馬也，為美脊，為亟心，為下首，為薄蹄，為曳。其於輿也，為多眚，為通，為月，為盜。其於木也，為堅多心。離為火，為日，為電，為中女，為甲冑，為戈兵。其於人也，為大腹。為乾卦，為鱉，為蟹，為蠃，為蚌，為龜。其於木也，為科上槁。艮為山，為徑路，為小石，為門闕，為果蓏，為閽寺，為指，為狗，為鼠，為黔喙之屬。其於木也，為堅多節。兌為澤，為少女，為巫，為口舌，為毀折，為附決。其於地也，為剛鹵。為妾，為羊。',
  '乾为天，为圜，为君，为父，为玉，为金，为寒，为冰，为大赤，为良马，为老马，为瘠马，为驳马，为木果。坤为地，为母，为布，为釜，为吝啬，为均，为子母牛，为大舆，为文，为众，为柄，其于地也为黑。震为雷，为龙，为玄黄，为旉，为大涂，为长子，为决躁，为苍筤竹，为萑苇。其于马也，为善鸣，为馵足，为作足，为的颡。其于稼也，为反生。其究为健，为蕃鲜。巽为木，为风，为长女，为绳直，为工，为白，为长，为高，为进退，为不果，为臭。其于人也，为寡发，为广颡，为多白眼，为近利市三倍，其究为躁卦。坎为水，为沟渎，为隐伏，为矫輮，为弓轮。其于人也，为加忧，为心病，为耳痛，为血卦，为赤。其于马也，为美脊，为亟心，为下首，为薄蹄，为曳。其于舆也，为多眚，为通，为月，为盗。其于木也，为坚多心。离为火，为日，为电，为中女，为甲胄，为戈兵。其于人也，为大腹。为乾卦，为鳖，为蟹，为蠃，为蚌，为龟。其于木也，为科上槁。艮为山，为径路，为小石，为门阙，为果蓏，为阍寺，为指，为狗，为鼠，为黔喙之属。其于木也，为坚多节。兑为泽，为少女，为巫，为口舌，为毁折，为附决。其于地也，为刚卤。为妾，为羊。');
INSERT INTO passages VALUES (1140, NULL, 'paragraph', '序卦', 1,
  '有天地，然後萬物生焉。盈天地之間者唯萬物，故受之以《屯》。《屯》者、盈也。屯者、物之始生也。物生必蒙，故受之以《蒙》。《蒙》者、蒙也，物之稺也。物稺不可不養也，故受之以《需》。《需》者、飲食之道也。飲食必有訟，故受之以《訟》。訟必有眾起，故受之以《師》。《師》者、眾也。眾必有所比，故受之以《比》。《比》者、比也。比必有所畜，故受之以《小畜》。物畜然後有禮，故受之以《履》。履而泰然後安，故受之以《泰》。《泰》者、通也。物不可以終通，故受之以《否》。物不可以終否，故受之以《同人》。與人同者，物必歸焉，故受之以《大有》。有大者不可以盈，故受之以《謙》。有大而能謙必豫，故受之以《豫》。豫必有隨，故受之以《隨》。以喜隨人者必有事，故受之以《蠱》。《蠱》者、事也。有事而後可大，故受之以《臨》。《臨》者、大也。物大然後可觀，故受之以《觀》。可觀而後有所合，故受之以《噬嗑》。嗑者、合也。物不可以苟合而已，故受之以《賁》。《賁》者、飾也。致飾然後亨則盡矣，故受之以《剝》。《剝》者、剝也。物不可以終盡剝，窮上反下，故受之以《復》。復則不妄矣，故受之以《无妄》。有无妄，然後可畜，故受之以《大畜》。物畜然後可養，故受之以《頤》。《頤》者、養也。不養則不可動，故受之以《大過》。物不可以終過，故受之以《坎》。《坎》者、陷也。陷必有所麗，故受之以《離》。《離》者、麗也。',
  '有天地，然后万物生焉。盈天地之间者唯万物，故受之以《屯》。《屯》者、盈也。屯者、物之始生也。物生必蒙，故受之以《蒙》。《蒙》者、蒙也，物之稚也。物稚不可不养也，故受之以《需》。《需》者、饮食之道也。饮食必有讼，故受之以《讼》。讼必有众起，故受之以《师》。《师》者、众也。众必有所比，故受之以《比》。《比》者、比也。比必有所畜，故受之以《小畜》。物畜然后有礼，故受之以《履》。履而泰然后安，故受之以《泰》。《泰》者、通也。物不可以终通，故受之以《否》。物不可以终否，故受之以《同人》。与人同者，物必归焉，故受之以《大有》。有大者不可以盈，故受之以《谦》。有大而能谦必豫，故受之以《豫》。豫必有随，故受之以《随》。以喜随人者必有事，故受之以《蛊》。《蛊》者、事也。有事而后可大，故受之以《临》。《临》者、大也。物大然后可观，故受之以《观》。可观而后有所合，故受之以《噬嗑》。嗑者、合也。物不可以苟合而已，故受之以《贲》。《贲》者、饰也。致饰然后亨则尽矣，故受之以《剥》。《剥》者、剥也。物不可以终尽剥，穷上反下，故受之以《复》。复则不妄矣，故受之以《无妄》。有无妄，然后可畜，故受之以《大畜》。物畜然后可养，故受之以《颐》。《颐》者、养也。不养则不可动，故受之以《大过》。物不可以终过，故受之以《坎》。《坎》者、陷也。陷必有所丽，故受之以《离》。《离》者、丽也。');
INSERT INTO passages VALUES (1141, NULL, 'paragraph', '序卦', 2,
  '有天地然後有萬物，有萬物然後有男女，有男女然後有夫婦，有夫婦然後有父子，有父子然後有君臣，有君臣然後有上下，有上下然後禮義有所錯。夫婦之道不可以不久也，故受之以《恆》。《恆》者、久也。物不可以久居其所，故受之以《遯》。《遯》者、退也。物不可以終遯，故受之以《大壯》。物不可以終壯，故受之以《晉》。《晉》者、進也。進必有所傷，故受之以《明夷》。夷者、傷也。傷於外者必反於家，故受之以《家人》。家道窮必乖，故受之以《睽》。《睽》者、乖也。乖必有難，故受之以《蹇》。《蹇》者、難也。物不可以終難，故受之以《解》。《解》者、緩也。緩必有所失，故受之以《損》。損而不已必益，故受之以《益》。益而不已必決，故受之以《夬》。《夬》者、決也。決必有遇，故受之以《姤》。《姤》者、遇也。物相遇而後聚，故受之以《萃》。《萃》者、聚也。聚而上者謂之升，故受之以《升》。升而不已必困，故受之以《困》。困乎上者必反下，故受之以《井》。井道不可不革，故受之以《革》。革物者莫若鼎，故受之以《鼎》。主器者莫若長子，故受之以《震》。《震》者、動也。物不可以終動，止之，故受之以《艮》。《艮》者、止也。物不可以終止，故受之以《漸》。漸者、進也。進必有所歸，故受之以《歸妹》。得其所歸者必大，故受之以《豐》。《豐》者、大也。窮大者必失其居，故受之以《旅》。旅而无所容，故受之以《巽》。《巽》者、入也。入而後說之，故受之以《兌》。《兌》者、說也。說而後散之，故受之以《渙》。《渙》者、離也。物不可以終離，故受之以《節》。節而信之，故受之以《中孚》。有其信者必行之，故受之以《小過》。有過物者必濟，故受之以《既濟》。物不可窮也，故受之以《未濟》，終焉。',
  '有天地然后有万物，有万物然后有男女，有男女然后有夫妇，有夫妇然后有父子，有父子然后有君臣，有君臣然后有上下，有上下然后礼义有所错。夫妇之道不可以不久也，故受之以《恒》。《恒》者、久也。物不可以久居其所，故受之以《遯》。《遯》者、退也。物不可以终遯，故受之以《大壮》。物不可以终壮，故受之以《晋》。《晋》者、进也。进必有所伤，故受之以《明夷》。夷者、伤也。伤于外者必反于家，故受之以《家人》。家道穷必乖，故受之以《睽》。《睽》者、乖也。乖必有难，故受之以《蹇》。《蹇》者、难也。物不可以终难，故受之以《解》。《解》者、缓也。缓必有所失，故受之以《损》。损而不已必益，故受之以《益》。益而不已必决，故受之以《夬》。《夬》者、决也。决必有遇，故受之以《姤》。《姤》者、遇也。物相遇而后聚，故受之以《萃》。《萃》者、聚也。聚而上者谓之升，故受之以《升》。升而不已必困，故受之以《困》。困乎上者必反下，故受之以《井》。井道不可不革，故受之以《革》。革物者莫若鼎，故受之以《鼎》。主器者莫若长子，故受之以《震》。《震》者、动也。物不可以终动，止之，故受之以《艮》。《艮》者、止也。物不可以终止，故受之以《渐》。渐者、进也。进必有所归，故受之以《归妹》。得其所归者必大，故受之以《丰》。《丰》者、大也。穷大者必失其居，故受之以《旅》。旅而无所容，故受之以《巽》。《巽》者、入也。入而后说之，故受之以《兑》。《兑》者、说也。说而后散之，故受之以《涣》。《涣》者、离也。物不可以终离，故受之以《节》。节而信之，故受之以《中孚》。有其信者必行之，故受之以《小过》。有过物者必济，故受之以《既济》。物不可穷也，故受之以《未济》，终焉。');
INSERT INTO passages VALUES (1142, NULL, 'paragraph', '杂卦', 1,
  '《乾》剛《坤》柔。《比》樂《師》憂。《臨》《觀》之義，或與或求。《屯》見而不失其居。《蒙》雜而著。《震》、起也。《艮》、止也。《損》《益》、盛衰之始也。《大畜》、時也。《无妄》、災也。《萃》聚而《升》不來也。《謙》輕而《豫》怠也。《噬嗑》、食也。《賁》、无色也。《兌》見而《巽》伏也。《隨》、无故也。《蠱》則飭也。《剝》、爛也。《復》、反也。《晉》、晝也。《明夷》、誅也。《井》通而《困》相遇也。《咸》、速也。《恆》、久也。《渙》、離也。《節》、止也。《解》、緩也。《蹇》、難也。《睽》、外也。《家人》、內也。《否》《泰》、反其類也。《大壯》則止，《遯》則退也。《大有》、眾也。《同人》、親也。《革》、去故也。《鼎》、取新也。《小過》、過也。《中孚》、信也。《豐》、多故也。親寡《旅》也。《離》上而《坎》下也。《小畜》、寡也。《履》、不處也。《需》、不進也。《訟》、不親也。《大過》、顛也。《姤》、遇也，柔遇剛也。《漸》、女歸待男行也。《頤》、養正也。《既濟》、定也。《歸妹》、女之終也。《未濟》、男之窮也。《夬》、決也，剛決柔也。君子道長，小人道憂也。',
  '《乾》刚《坤》柔。《比》乐《师》忧。《临》《观》之义，或与或求。《屯》见而不失其居。《蒙》杂而著。《震》、起也。《艮》、止也。《损》《益》、盛衰之始也。《大畜》、时也。《无妄》、灾也。《萃》聚而《升》不来也。《谦》轻而《豫》怠也。《噬嗑》、食也。《贲》、无色也。《兑》见而《巽》伏也。《随》、无故也。《蛊》则饬也。《剥》、烂也。《复》、反也。《晋》、昼也。《明夷》、诛也。《井》通而《困》相遇也。《咸》、速也。《恒》、久也。《涣》、离也。《节》、止也。《解》、缓也。《蹇》、难也。《睽》、外也。《家人》、内也。《否》《泰》、反其类也。《大壮》则止，《遯》则退也。《大有》、众也。《同人》、亲也。《革》、去故也。《鼎》、取新也。《小过》、过也。《中孚》、信也。《丰》、多故也。亲寡《旅》也。《离》上而《坎》下也。《小畜》、寡也。《履》、不处也。《需》、不进也。《讼》、不亲也。《大过》、颠也。《姤》、遇也，柔遇刚也。《渐》、女归待男行也。《颐》、养正也。《既济》、定也。《归妹》、女之终也。《未济》、男之穷也。《夬》、决也，刚决柔也。君子道长，小人道忧也。');

INSERT INTO traditional_names VALUES (1, '乾為天', '乾');
INSERT INTO traditional_names VALUES (2, '坤為地', '坤');
INSERT INTO traditional_names VALUES (3, '水雷屯', '屯');
INSERT INTO traditional_names VALUES (4, '山水蒙', '蒙');
INSERT INTO traditional_names VALUES (5, '水天需', '需');
INSERT INTO traditional_names VALUES (6, '天水訟', '訟');
INSERT INTO traditional_names VALUES (7, '地水師', '師');
INSERT INTO traditional_names VALUES (8, '水地比', '比');
INSERT INTO traditional_names VALUES (9, '風天小畜', '小畜');
INSERT INTO traditional_names VALUES (10, '天澤履', '履');
INSERT INTO traditional_names VALUES (11, '地天泰', '泰');
INSERT INTO traditional_names VALUES (12, '天地否', '否');
INSERT INTO traditional_names VALUES (13, '天火同人', '同人');
INSERT INTO traditional_names VALUES (14, '火天大有', '大有');
INSERT INTO traditional_names VALUES (15, '地山謙', '謙');
INSERT INTO traditional_names VALUES (16, '雷地豫', '豫');
INSERT INTO traditional_names VALUES (17, '澤雷隨', '隨');
INSERT INTO traditional_names VALUES (18, '山風蠱', '蠱');
INSERT INTO traditional_names VALUES (19, '地澤臨', '臨');
INSERT INTO traditional_names VALUES (20, '風地觀', '觀');
INSERT INTO traditional_names VALUES (21, '火雷噬嗑', '噬嗑');
INSERT INTO traditional_names VALUES (22, '山火賁', '賁');
INSERT INTO traditional_names VALUES (23, '山地剝', '剝');
INSERT INTO traditional_names VALUES (24, '地雷復', '復');
INSERT INTO traditional_names VALUES (25, '天雷无妄', '无妄');
INSERT INTO traditional_names VALUES (26, '山天大畜', '大畜');
INSERT INTO traditional_names VALUES (27, '山雷頤', '頤');
INSERT INTO traditional_names VALUES (28, '澤風大過', '大過');
INSERT INTO traditional_names VALUES (29, '坎為水', '坎');
INSERT INTO traditional_names VALUES (30, '離為火', '離');
INSERT INTO traditional_names VALUES (31, '澤山咸', '咸');
INSERT INTO traditional_names VALUES (32, '雷風恆', '恆');
INSERT INTO traditional_names VALUES (33, '天山遯', '遯');
INSERT INTO traditional_names VALUES (34, '雷天大壯', '大壯');
INSERT INTO traditional_names VALUES (35, '火地晉', '晉');
INSERT INTO traditional_names VALUES (36, '地火明夷', '明夷');
INSERT INTO traditional_names VALUES (37, '風火家人', '家人');
INSERT INTO traditional_names VALUES (38, '火澤睽', '睽');
INSERT INTO traditional_names VALUES (39, '水山蹇', '蹇');
INSERT INTO traditional_names VALUES (40, '雷水解', '解');
INSERT INTO traditional_names VALUES (41, '山澤損', '損');
INSERT INTO traditional_names VALUES (42, '風雷益', '益');
INSERT INTO traditional_names VALUES (43, '澤天夬', '夬');
INSERT INTO traditional_names VALUES (44, '天風姤', '姤');
INSERT INTO traditional_names VALUES (45, '澤地萃', '萃');
INSERT INTO traditional_names VALUES (46, '地風升', '升');
INSERT INTO traditional_names VALUES (47, '澤水困', '困');
INSERT INTO traditional_names VALUES (48, '水風井', '井');
INSERT INTO traditional_names VALUES (49, '澤火革', '革');
INSERT INTO traditional_names VALUES (50, '火風鼎', '鼎');
INSERT INTO traditional_names VALUES (51, '震為雷', '震');
INSERT INTO traditional_names VALUES (52, '艮為山', '艮');
INSERT INTO traditional_names VALUES (53, '風山漸', '漸');
INSERT INTO traditional_names VALUES (54, '雷澤歸妹', '歸妹');
INSERT INTO traditional_names VALUES (55, '雷火豐', '豐');
INSERT INTO traditional_names VALUES (56, '火山旅', '旅');
INSERT INTO traditional_names VALUES (57, '巽為風', '巽');
INSERT INTO traditional_names VALUES (58, '兌為澤', '兌');
INSERT INTO traditional_names VALUES (59, '風水渙', '渙');
INSERT INTO traditional_names VALUES (60, '水澤節', '節');
INSERT INTO traditional_names VALUES (61, '風澤中孚', '中孚');
INSERT INTO traditional_names VALUES (62, '雷山小過', '小過');
INSERT INTO traditional_names VALUES (63, '水火既濟', '既濟');
INSERT INTO traditional_names VALUES (64, '火水未濟', '未濟');

COMMIT;
