% =====================================================================
% SINTAGMA NOMINAL (SN) EM X-BARRA
%
% sn_simples(Arvore, Concordancia, Funcao): um SN sem coordenação (a
% coordenação, sn//3, está com as outras no fim do arquivo).
%   Concordancia = c(Genero, Numero, Pessoa): os traços do SN, que o
%       sujeito passa ao verbo.
%   Funcao: sujeito | objeto | predicativo | adjunto | comparacao |
%       termo(Preposicao), o lugar
%       do SN na oração; decide que pronomes cabem ("eu" é sujeito,
%       "mim" vem depois de preposição) e onde cabe um nome sem
%       determinante.
%
% O nome projeta um nível intermediário, n_bar, e cada modificador se
% junta a um n_bar e forma outro n_bar, um nível acima: primeiro os
% adjetivos pospostos, depois os SPs, por fim o adjetivo anteposto. Os
% determinantes ficam fora, filhos do SN. (O nome, os determinantes, os
% nomes próprios e os pronomes estão em sn_comum.pl.)
%
%   sn -> det* n_bar
%   n_bar -> n | n_bar sadj | n_bar sp | adj n_bar
%
%   "a casa amarela"     -> sn,[det,[a] n_bar,[n_bar,[n,[casa]] sadj,[adj,[amarela]]]]
%   "ele bebe água"      -> sn,[pro,[ele]] ... sn,[n_bar,[n,[água]]]
% =====================================================================

sn_simples(SN, Concordancia, Funcao) -->
    determinantes(Determinantes, Genero, Numero),
    adjetivos_antepostos(Antes, Genero, Numero),
    numeral_do_anteposto(Antes, Numeral, Genero, Numero),
    nome(Nome, Genero, Numero),
    { nucleo_possivel(Determinantes, Antes, Nome, Genero, Numero, Funcao) },
    \+ adjetivo_coordenado_a_seguir(Nome, Genero, Numero),
    possessivo_posposto(Determinantes, Genero, Numero, Possessivo),
    adjetivos_pospostos(Depois, Genero, Numero),
    { \+ adjetivo_lido_como_nome(Antes, Nome, Depois),
      \+ aposto_lido_como_adjetivo(Determinantes, Depois) },
    nome_aposto(Determinantes, Nome, Aposto0),
    explicativo_do_nome_aposto(Funcao, Aposto0, Aposto),
    { append([Possessivo, Depois, Aposto], Modificadores) },
    adverbio_do_participio(Funcao, [], Depois, Adverbio),
    complementos_nominais(Funcao, Complementos1),
    participio_depois_do_sp(Funcao, Complementos1, Genero, Numero, Complementos0),
    nome_aposto_depois_do_sp(Determinantes, Nome, Complementos0, Aposto1),
    { maplist(sn_do_aposto, Aposto1, ApostoDoSp) },
    relativa(Relativa, c(Genero, Numero, 3), nome(Determinantes, Nome)),
    aposto_do_nome_sozinho(Funcao, [Determinantes, Antes, Modificadores,
                                    Adverbio, Complementos0, Relativa],
                           Nome, Numero, Explicativo),
    { concordancia_do_sn(Funcao, Antes, Nome, Complementos0,
                         c(Genero, Numero, 3), Concordancia),
      append([Adverbio, Complementos0, ApostoDoSp, Relativa], Complementos),
      append(Numeral, Antes, AntesDoNome),
      barra_nominal(AntesDoNome, Nome, Modificadores, Complementos, Barra),
      append(Determinantes, [Barra|Explicativo], Filhas),
      SN =.. [sn|Filhas] }.
sn_simples(SN, c(Genero, Numero, 3), Funcao) -->
    { Funcao \== adjunto },
    determinantes([Determinante|Determinantes], Genero, Numero),
    { Determinante = det(Primeiro), \+ palavra(Primeiro, _, preadv, _) },
    adjetivo_substantivado(Nome, Genero, Numero),
    adjetivos_pospostos(Depois, Genero, Numero),
    { \+ adjetivo_lido_como_nome([], Nome, Depois) },
    complementos_nominais(Funcao, Complementos),
    { barra_nominal([], Nome, Depois, Complementos, Barra),
      append([Determinante|Determinantes], [Barra], Filhas),
      SN =.. [sn|Filhas] }.
sn_simples(SN, c(Genero, Numero, 3), Funcao) -->
    { Funcao \== adjunto },
    artigo_do_nome_proprio(Artigo, Genero, Numero),
    adjetivo_antes_do_nome_proprio(Artigo, Antes, Genero, Numero),
    nome_proprio_depois_do_artigo(Artigo, Nome, Genero, Numero),
    sp_do_nome_proprio(Complemento),
    aposto_do_nome_proprio(Funcao, Nome, Numero, Explicativo),
    { barra_nominal(Antes, Nome, [], Complemento, Barra),
      append([Artigo, [Barra], Explicativo], Filhas),
      SN =.. [sn|Filhas] }.
sn_simples(SN, c(Genero, Numero, Pessoa), Funcao) -->
    [Forma],
    { palavra(Forma, _, pro, t(Genero, Numero, Pessoa0, Caso)),
      caso_permitido(Caso, Funcao),
      terceira_por_omissao(Pessoa0, Pessoa) },
    \+ artigo_depois_de_todos(Forma),
    \+ pergunta_depois_da_preposicao(Forma, Funcao),
    reforco_do_pronome(Forma, Genero, Numero, Reforco),
    { SN =.. [sn, pro(Forma)|Reforco] }.

% ---------------------------------------------------------------------
% O n_bar, de dentro para fora: o nome; cada adjetivo posposto; cada SP;
% o adjetivo anteposto. Cada passo é um n_bar novo com o anterior dentro.
%
%   "o pequeno gato preto"
%       -> sn,[det,[o] n_bar,[adj,[pequeno] n_bar,[n_bar,[n,[gato]] sadj,[adj,[preto]]]]]
% ---------------------------------------------------------------------

% O nome próprio em aposto ("o técnico zanetti") é um SN, que se junta
% ao n_bar como um adjetivo posposto.
sn_do_aposto(Nome, sn(n_bar(Nome))).

barra_nominal(Antes, Nome, Depois, Complementos, Barra) :-
    foldl(adjuncao_a_direita, Depois, n_bar(Nome), Barra1),
    foldl(adjuncao_a_direita, Complementos, Barra1, Barra2),
    foldl(adjuncao_a_esquerda, Antes, Barra2, Barra).

adjuncao_a_direita(Modificador, Barra, n_bar(Barra, Modificador)).
adjuncao_a_esquerda(Modificador, Barra, n_bar(Modificador, Barra)).

% ---------------------------------------------------------------------
% SPs dentro do SN: um ou mais, cada um num n_bar próprio. Além de "de"
% ("o bolo de chocolate"), o nome aceita SPs com com, sem, em, para,
% sobre, contra e entre ("o homem com o binóculo", "um livro sobre
% gatos"). Daí vêm as ambiguidades de ligação do SP:
%   - o SP pode modificar o nome ou o verbo:
%       "ele viu a menina com o binóculo"
%           -> sv,[v,[viu] sn,[det,[a] n_bar,[n_bar,[n,[menina]] sp,[p,[com] ...]]]]
%           -> sv,[v,[viu] sn,[det,[a] n_bar,[n,[menina]]] sp,[p,[com] ...]]
%   - o segundo SP pode modificar o primeiro nome ou o segundo:
%       "a casa do pai da menina"
%           -> sn,[det,[a] n_bar,[n_bar,[n_bar,[n,[casa]] sp,[p,[de] sn,[det,[o] n_bar,[n,[pai]]]]] sp,[p,[de] sn,[...]]]]
%           -> sn,[det,[a] n_bar,[n_bar,[n,[casa]] sp,[p,[de] sn,[det,[o] n_bar,[n_bar,[n,[pai]] sp,[p,[de] sn,[...]]]]]]]
% O termo do SP não tem coordenação: em "o pai da menina e o menino"
% coordenam-se os dois SNs. Depois de um objeto ou de um predicativo, a
% preposição "a" e "por" ficam com o verbo; o nome do sujeito antes do
% verbo aceita SPs de qualquer preposição ("a carta enviada ao
% prefeito", "o livro escrito pelo professor").
% ---------------------------------------------------------------------

complementos_nominais(_, []) -->
    [].
complementos_nominais(Funcao, [SP|Outros]) -->
    sp_no_nome(Funcao, SP),
    complementos_nominais(Funcao, Outros).

sp_no_nome(_, SP) -->
    sp_do_nome(SP).
sp_no_nome(sujeito, SP) -->
    sp_de_qualquer_preposicao(SP).
sp_no_nome(Funcao, SP) -->
    { Funcao \== sujeito },
    sp(SP, Preposicao),
    { memberchk(Preposicao, [com, sem, em, para, sobre, contra, entre]),
      SP = sp(_, Termo),
      \+ Termo = sn(_, conj(_), _) }.
