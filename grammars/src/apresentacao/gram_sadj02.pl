% =====================================================================
% gram_sadj02.pl - variante do sintagma adjetival: vários adjetivos no
% sintagma nominal (Quorvella)
%
% O que muda em relação à gramática base (gram_prim.pl): o sintagma
% nominal aceita vários adjetivos antes do nome e vários depois, e cada
% um é um SADJ próprio, dos dois lados do nome. Na base, antes do nome
% cabe um adjetivo só, sem SADJ (adj solto no SN), e depois dele um SADJ
% só.
%
% Por quê: "bonito", "grande", "velho" são adjetivos tanto antes como
% depois do nome, e cada um modifica o nome por si; a variante mostra a
% mesma categoria nos dois lados e deixa empilhar adjetivos ("uma bela
% casa antiga amarela"). Compare "um grande amigo" (um amigo de
% verdade) com "um amigo grande" (de tamanho): o mesmo SADJ, em lugares
% diferentes, com sentidos diferentes.
%
% Frases que mudam de análise:
%   "o pequeno gato preto dorme"
%       base:     sn,[det,[o] adj,[pequeno] n,[gato] sadj,[adj,[preto]]]
%       variante: sn,[det,[o] sadj,[adj,[pequeno]] n,[gato] sadj,[adj,[preto]]]
%   "um grande amigo chegou"
%       base:     sn,[det,[um] adj,[grande] n,[amigo]]
%       variante: sn,[det,[um] sadj,[adj,[grande]] n,[amigo]]
%   "ele comprou um carro novo vermelho" (a base não a analisa)
%       variante: sn,[det,[um] n,[carro] sadj,[adj,[novo]] sadj,[adj,[vermelho]]]
%
% Este arquivo é montado, na compilação, a partir das partes em
% grammars/src do repositório: as da base, com sadj.pl trocada por
% sadj_multiplos.pl.
% =====================================================================
